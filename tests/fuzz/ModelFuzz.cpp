// A model as content writes it, put together into triangles.
#include "Harness.h"

#include "engine/render/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WithOverlaid<engine::Model>("models/fuzz", ".yaml", fuzz::Text(data, size),
                                      [](const engine::Model& model) { (void)model.Data(); });
    return 0;
}
