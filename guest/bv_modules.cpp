/*
 * Gathers the translated modules' tables into four null-ended arrays of pointers, so that the rest
 * of the program can walk them without naming a module. The kernel has its own pair, one with its
 * function table and one with its descriptor, while the mode modules and stage overlays share a
 * single descriptor list. A last array joins both groups again with the kernel's bindings in
 * front, so an overlay's bindings sit one place after its descriptor: game_module is entry 0 of
 * its list and game_bindings is entry 1. Adding an overlay therefore means its header here, its
 * descriptor and its bindings at the matching place. Nothing runs here; the arrays only hold
 * addresses of data that the module headers declare.
 */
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
#include "guest/st092/module.h"
#include "guest/st093/module.h"
#include "guest/st101/module.h"
#include "guest/st102/module.h"
#include "guest/st103/module.h"
#include "guest/st111/module.h"
#include "guest/st112/module.h"
#include "guest/st121/module.h"
#include "guest/st122/module.h"
#include "guest/st12vs/module.h"
#include "guest/st131/module.h"
#include "guest/st141/module.h"
#include "guest/st151/module.h"
#include "guest/st152/module.h"
#include "guest/st153/module.h"
#include "guest/st161/module.h"
#include "guest/st162/module.h"
#include "guest/st171/module.h"
#include "guest/st183/module.h"
#include "guest/st193/module.h"
#include "guest/st201/module.h"
#include "guest/st211/module.h"
#include "guest/st212/module.h"
#include "guest/st222/module.h"
#include "guest/st231/module.h"
#include "guest/st232/module.h"
#include "guest/st241/module.h"
#include "guest/st242/module.h"
#include "guest/st251/module.h"
#include "guest/st252/module.h"
#include "guest/st261/module.h"
#include "guest/st262/module.h"
#include "guest/st271/module.h"
#include "guest/st272/module.h"
#include "guest/st281/module.h"
#include "guest/st282/module.h"
#include "guest/st291/module.h"
#include "guest/st292/module.h"
#include "guest/st301/module.h"
#include "guest/start/module.h"
#include "guest/test/module.h"
#include "guest/title/module.h"
#include "guest/tvs/module.h"
#include "guest/vnl/module.h"
#include "guest/vs/module.h"
#include "guest/vstart/module.h"

// The header declares this array without a bound, so code elsewhere can't take its size and has to
// stop at the nullptr; a new table goes before it. The extern declaration in bv_modules.h also
// matters for linking: a namespace-scope array of const pointers is otherwise local to its own
// source file in C++, and other files would not find it. The element is the kernel's function
// table itself, which decays to a pointer to its first entry, so the whole array has the type that
// ft_resident_tables points to.
const sh2_func_entry *const bv_resident_tables[] = {m_0krnl_funcs, nullptr};
// Holds the address of one descriptor per resident module, where the array above holds the
// function table directly. The two are separate lists that nothing here ties together, so a second
// resident module would need an entry in both, and its bindings in bv_module_bindings. The kernel
// is kept out of bv_overlay_modules because that list is for modules registered to be activated
// later by content hash, while the resident tables are installed at start-up.
const sh2_module *const bv_resident_modules[] = {&m_0krnl_module, nullptr};

// The mode modules and stage overlays join this list as they are translated (one line each).
const sh2_module *const bv_overlay_modules[] = {
    &game_module,   &over_module,  &option_module, &demo_module,   &vstart_module, &kesp_chk_module,
    &exp_module,    &title_module, &start_module,  &mova_module,   &vnl_module,    &test_module,
    &ending_module, &vs_module,    &tvs_module,    &st011_module,  &st012_module,  &st013_module,
    &st021_module,  &st031_module, &st032_module,  &st03vs_module, &st041_module,  &st042_module,
    &st043_module,  &st051_module, &st05vs_module, &st052_module,  &st061_module,  &st062_module,
    &st071_module,  &st072_module, &st081_module,  &st082_module,  &st091_module,  &st092_module,
    &st093_module,  &st101_module, &st102_module,  &st103_module,  &st111_module,  &st112_module,
    &st121_module,  &st122_module, &st12vs_module, &st131_module,  &st141_module,  &st151_module,
    &st152_module,  &st153_module, &st161_module,  &st162_module,  &st171_module,  &st181_module,
    &st182_module,  &st183_module, &st193_module,  &st201_module,  &st211_module,  &st212_module,
    &st221_module,  &st222_module, &st231_module,  &st232_module,  &st241_module,  &st242_module,
    &st251_module,  &st252_module, &st261_module,  &st262_module,  &st271_module,  &st272_module,
    &st281_module,  &st282_module, &st291_module,  &st292_module,  &st301_module,  nullptr,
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
    st092_bindings,    st093_bindings,  st101_bindings, st102_bindings,  st103_bindings,  st111_bindings,
    st112_bindings,    st121_bindings,  st122_bindings, st12vs_bindings, st131_bindings,  st141_bindings,
    st151_bindings,    st152_bindings,  st153_bindings, st161_bindings,  st162_bindings,  st171_bindings,
    st181_bindings,    st182_bindings,  st183_bindings, st193_bindings,  st201_bindings,  st211_bindings,
    st212_bindings,    st221_bindings,  st222_bindings, st231_bindings,  st232_bindings,  st241_bindings,
    st242_bindings,    st251_bindings,  st252_bindings, st261_bindings,  st262_bindings,  st271_bindings,
    st272_bindings,    st281_bindings,  st282_bindings, st291_bindings,  st292_bindings,  st301_bindings,
    nullptr,
};
