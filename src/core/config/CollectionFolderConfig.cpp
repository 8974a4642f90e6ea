#include "core/config/CollectionFolderConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

using namespace engine;

void CollectionFolderConfig::FolderSetting::Describe(TypeBuilder<FolderSetting>& type) {
    type.Field("title", &FolderSetting::title)
        .Field("hqType", &FolderSetting::hqType)
        .Field("spriteTab", &FolderSetting::spriteTab)
        .Field("spriteGrid", &FolderSetting::spriteGrid);
}

void CollectionFolderConfig::Describe(TypeBuilder<CollectionFolderConfig>& type) {
    type.Field("folderSettings", &CollectionFolderConfig::folderSettings).NotEmpty();
}
