// Fixed addresses of the stage overlay ST013.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st013 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609EC48u;  // 27,720 bytes

// The second character kind: action setters, command recognisers, input check and handlers.
constexpr uint32_t F_0609C18E = 0x0609C18Eu;     // action 161, motion mode 26 (carried speed kept)
constexpr uint32_t F_0609C1C0 = 0x0609C1C0u;     // action 176, motion mode 27
constexpr uint32_t F_0609C1E2 = 0x0609C1E2u;     // action 216, motion mode 28, for 64 gauge points
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;     // recognisers: slot 16 and 17 after the standard ones
constexpr uint32_t F_0609D1FE = 0x0609D1FEu;     // input handler: pad-driven action choice
constexpr uint32_t F_0609D39A = 0x0609D39Au;     // input handler: ground attacks
constexpr uint32_t F_0609D4B6 = 0x0609D4B6u;     // input handler: second button set
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;     // second button set: the shared ending (R2 = routine)
constexpr uint32_t F_0609D562 = 0x0609D562u;     // input handler: special move from slots 16 and 17
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // move-input check past the push of R14
constexpr sh2_saves SAVES_0609C15A{14, SH2_PR};  // every action setter but the set-up
constexpr uint32_t F_0609CACE = 0x0609CACEu;     // motion mode 27, the airborne shot
constexpr uint32_t F_0609C15A = 0x0609C15Au;     // action 184 in motion mode 2 (reaction 184)
constexpr uint32_t F_0609C540 = 0x0609C540u;     // motion mode 26, the volley
constexpr uint32_t F_0609D5BC = 0x0609D5BCu;     // the move-input check
constexpr sh2_saves SAVES_0609CACE{14, SH2_PR, SH2_MACL};  // the airborne shot
constexpr sh2_saves SAVES_0609D634{14, SH2_PR};            // the motion step and the reaction step
constexpr uint32_t F_0609D8EC = 0x0609D8ECu;               // computer attack choice of the second kind
constexpr sh2_saves SAVES_0609D71C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // computer-control task
constexpr sh2_saves SAVES_0609D8A0{14, 13, 12, 11, 10, 9, 8};          // its ending, PR already popped
constexpr sh2_saves SAVES_0609D8EC{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // attack choice (three longwords below)
constexpr sh2_saves SAVES_0609D1FE{14};                  // the pad-driven action choice
constexpr sh2_saves SAVES_0609D1DC{14, SH2_PR};          // the recognisers
constexpr sh2_saves SAVES_0609D5BC{14, SH2_PR};          // the move-input check
constexpr sh2_saves SAVES_0609D39A{14, 13, 12, SH2_PR};  // ground attacks (a halfword local below)
constexpr sh2_saves SAVES_0609D4B6{SH2_PR};              // second button set (a halfword local below)
constexpr sh2_saves SAVES_0609D562{14, 13, SH2_PR};      // special move
constexpr uint32_t F_0609C224 = 0x0609C224u;             // motion mode 17, the burst
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;             // burst: the debris piece from the write of its +50
constexpr uint32_t F_0609C430 = 0x0609C430u;             // burst: the object's fourth block set-up
constexpr sh2_saves SAVES_0609C224{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // the burst (a word local below)
constexpr uint32_t F_0609CBD8 = 0x0609CBD8u;  // motion mode 28, the charge and release
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // charge: the spark from its height draw on
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // charge: the glow
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // charge: the release part
constexpr uint32_t F_0609D088 = 0x0609D088u;  // charge: the camera tip of the reach
constexpr sh2_saves SAVES_0609CBD8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // charge (a local below)
constexpr sh2_saves SAVES_0609C540{14, 13, 12, 11, SH2_PR, SH2_MACL};            // the volley step
constexpr uint32_t CMD_SLOT16 = 0x06092F4Au;  // GAME.BIN data: command table of recogniser slot 16
constexpr uint32_t CMD_SLOT17 = 0x06092F68u;  // GAME.BIN data: command table of recogniser slot 17

// The stage's effect objects.
constexpr uint32_t F_0609DB88 = 0x0609DB88u;  // effect object handler
constexpr uint32_t F_0609DD68 = 0x0609DD68u;  // effect object spawner from spawn description R4
constexpr uint32_t EFFECT_RES = 0x06095694u;  // GAME.BIN data: resource entry of kind 51 (art, anim, boxes)
constexpr sh2_saves SAVES_0609DB88{14, 13, 12, SH2_PR, SH2_MACL};  // effect handler
constexpr sh2_saves SAVES_0609DD68{14, 13, SH2_PR};                // effect spawner

}  // namespace st013
