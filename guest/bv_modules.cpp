#include "guest/bv_modules.h"

#include "guest/game/module.h"
#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/module.h"

const sh2_func_entry *const bv_resident_tables[] = {m_0krnl_funcs, nullptr};

// The mode modules and stage overlays join this list as they are translated.
const sh2_module *const bv_overlay_modules[] = {&game_module, &kesp_chk_module, nullptr};

// Every module's list of bindings, resident and overlay alike.
const sh2_binding *const bv_module_bindings[] = {m_0krnl_bindings, game_bindings, kesp_chk_bindings, nullptr};
