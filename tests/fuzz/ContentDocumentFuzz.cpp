// A content document as an author may write it, with what `extends` and `params` make of it.
#include "Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    engine::Content::Overlay("fuzz/document.yaml", fuzz::Text(data, size));
    try {
        const engine::Node document = engine::Content::Read("fuzz/document");
        (void)document.Canonical();
    } catch (const engine::ContentError&) {
    }
    return 0;
}
