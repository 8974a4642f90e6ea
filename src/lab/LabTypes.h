#pragma once

/// Lets content name the lab's components.
void RegisterLabTypes();
