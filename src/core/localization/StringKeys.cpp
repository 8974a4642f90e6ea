#include "core/localization/StringKeys.h"

#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"
#include "engine/content/Content.h"
#include "kits/local/StringTable.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

using namespace engine;

namespace StringKeys {
namespace {

/// The strings file as it was last read, so that each caption of a load does not read it again.
struct Known {
    Ref<TextAsset> file;
    std::unique_ptr<kits::StringTable> table;
};

} // namespace

void Require(const std::string& key) {
    Known& known = PerRun<Known>();
    TextAsset& file = Content::Load<TextAsset>(StringsFile);
    if (known.file.Get() != &file) {
        known.table = std::make_unique<kits::StringTable>();
        known.table->Parse(file);
        known.file = file;
    }
    if (!known.table->Has(key))
        throw std::invalid_argument(fmt::format("there is no '{}' in content/{}.txt", key, StringsFile));
}

} // namespace StringKeys
