// Every translated module: the resident tables installed at start-up and the overlay descriptors
// registered for activation by content hash.
#pragma once
#include "runtime/sh2_types.h"

// Null-ended: the resident kernel's function table(s), for sh2_install_tables.
extern const sh2_func_entry *const bv_resident_tables[];
// Null-ended: the resident modules' descriptors (file, load address, size, the same tables), for the
// tools that load each module's file themselves.
extern const sh2_module *const bv_resident_modules[];
// Null-ended: the overlay modules' descriptors, for sh2_overlay_register.
extern const sh2_module *const bv_overlay_modules[];
// Null-ended: every module's list of bindings (shared bodies bound through address maps), for the
// check that each binding lands where its map says and that every map binds every entry of its bodies.
extern const sh2_binding *const bv_module_bindings[];
