#include "guest/bv_modules.h"

#include "guest/demo/module.h"
#include "guest/ending/module.h"
#include "guest/exp/module.h"
#include "guest/game/module.h"
#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/module.h"
#include "guest/mova/module.h"
#include "guest/option/module.h"
#include "guest/over/module.h"
#include "guest/st011/module.h"
#include "guest/st012/module.h"
#include "guest/st013/module.h"
#include "guest/st021/module.h"
#include "guest/st031/module.h"
#include "guest/st032/module.h"
#include "guest/st03vs/module.h"
#include "guest/st041/module.h"
#include "guest/st042/module.h"
#include "guest/st043/module.h"
#include "guest/st051/module.h"
#include "guest/st05vs/module.h"
#include "guest/st052/module.h"
#include "guest/st061/module.h"
#include "guest/st062/module.h"
#include "guest/st071/module.h"
#include "guest/st072/module.h"
#include "guest/st081/module.h"
#include "guest/st082/module.h"
#include "guest/st091/module.h"
#include "guest/start/module.h"
#include "guest/test/module.h"
#include "guest/title/module.h"
#include "guest/tvs/module.h"
#include "guest/vnl/module.h"
#include "guest/vs/module.h"
#include "guest/vstart/module.h"

const sh2_func_entry *const bv_resident_tables[] = {m_0krnl_funcs, nullptr};
const sh2_module *const bv_resident_modules[] = {&m_0krnl_module, nullptr};

// The mode modules and stage overlays join this list as they are translated (one line each).
const sh2_module *const bv_overlay_modules[] = {
    &game_module,   &over_module,  &option_module, &demo_module,   &vstart_module, &kesp_chk_module,
    &exp_module,    &title_module, &start_module,  &mova_module,   &vnl_module,    &test_module,
    &ending_module, &vs_module,    &tvs_module,    &st011_module,  &st012_module,  &st013_module,
    &st021_module,  &st031_module, &st032_module,  &st03vs_module, &st041_module,  &st042_module,
    &st043_module,  &st051_module, &st05vs_module, &st052_module,  &st061_module,  &st062_module,
    &st071_module,  &st072_module, &st081_module,  &st082_module,  &st091_module,  nullptr,
};

// Every module's list of bindings, resident and overlay alike: the kernel's, then one per overlay in the
// order above.
const sh2_binding *const bv_module_bindings[] = {
    m_0krnl_bindings,  game_bindings,   over_bindings,  option_bindings, demo_bindings,   vstart_bindings,
    kesp_chk_bindings, exp_bindings,    title_bindings, start_bindings,  mova_bindings,   vnl_bindings,
    test_bindings,     ending_bindings, vs_bindings,    tvs_bindings,    st011_bindings,  st012_bindings,
    st013_bindings,    st021_bindings,  st031_bindings, st032_bindings,  st03vs_bindings, st041_bindings,
    st042_bindings,    st043_bindings,  st051_bindings, st05vs_bindings, st052_bindings,  st061_bindings,
    st062_bindings,    st071_bindings,  st072_bindings, st081_bindings,  st082_bindings,  st091_bindings,
    nullptr,
};
