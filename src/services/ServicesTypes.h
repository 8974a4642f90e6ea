/*
 * Declares the one call that registers the services' component types.
 */
#pragma once

void RegisterServicesTypes();
