// GAME.BIN's address map: where the canonical (VS.BIN) addresses of the shared code lie in GAME.BIN.
// The engine (the motion step, the reaction code and the object engine after it) lies 0x10F8 lower;
// the small actor and party services of the match set-up 0x78C higher; the bounded random value and
// the actor-table services 0x924 lower; the command recogniser 0x204 higher; the arithmetic helpers at
// the image end 0x40420 lower, the command tables and parameter records 0x44B94 lower and the
// quad-model table 0x47C7C lower. The module variables after the image lie 0x4A65C lower (VS.BIN's
// begin at 0x060DED4C, GAME.BIN's at 0x060946F0).
#include "guest/game/module.h"

static const sh2_reloc::range game_img[] = {
    {0x0606153Au, 0x060620D2u, +0x78C},    // actor and party services
    {0x06063E28u, 0x0606540Au, -0x924},    // the bounded random value and the actor-table services
    {0x06069058u, 0x0606905Au, +0x204},    // the command recogniser's entry
    {0x0606A534u, 0x0608F6B0u, -0x10F8},   // the engine, the objects and the character kinds
    {0x060D1F88u, 0x060D213Eu, -0x40420},  // arithmetic helpers
    {0x060D773Cu, 0x060D8E24u, -0x44B94},  // the command tables, animations and parameter records
    {0x0608F9FAu, 0x06092C60u, -0x10F8},   // the spell-casting kind, as the engine
    {0x0608F6B0u, 0x0608F9FAu, -0x10F8},   // and its last motion routine before it
    {0x060D2154u, 0x060D2854u, -0x40420},  // the perspective factor table
    {0x060DC304u, 0x060DC308u, -0x47C7C},  // the quad-model table (its start)
    {0x060DC334u, 0x060DC338u, -0x47C7C},  // the model object's model table (its start)
};
static const sh2_reloc::range game_bss[] = {
    {0x060DED4Cu, 0x060E265Cu, -0x4A65C},  // module variables
};
const sh2_reloc game_reloc = {game_img, (int)(sizeof game_img / sizeof game_img[0]), game_bss, 1};
