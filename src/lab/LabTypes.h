#pragma once

void RegisterLabTypes();
