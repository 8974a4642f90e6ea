#pragma once

/// Lets content name the screens' components.
void RegisterScreensTypes();
