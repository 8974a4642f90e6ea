// The strings file, as the localisation reads it at the start.
#include "Harness.h"

#include "kits/local/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WithOverlaid<engine::TextAsset>("fuzz/strings", ".txt", fuzz::Text(data, size),
                                          [](const engine::TextAsset& strings) {
                                              // The table is local to the callback, so each input
                                              // is parsed into a table of its own and a key from
                                              // an earlier input cannot count as written twice.
                                              kits::StringTable table;
                                              table.Parse(strings);
                                              (void)table.Get("VICTORY");
                                          });
    return 0;
}
