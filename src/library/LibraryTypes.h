#pragma once

/// Lets content name the utility library's components.
void RegisterLibraryTypes();
