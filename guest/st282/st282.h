// Fixed addresses of the stage overlay ST282.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st282 {
// Module image: the file's 21,668 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609D4A4u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098284u;
constexpr uint32_t SETUP_CASES = 0x06098294u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098850u;
constexpr uint32_t PRE_CASES = 0x06098854u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DD0u;
constexpr uint32_t STEP_CASES = 0x06098DE0u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// Data of the image.
constexpr uint32_t EMPTY = 0x0609C404u;        // interpreted routine past the translated code (R4 = actor)
constexpr uint32_t BG_NAME = 0x0609C410u;      // NUL-terminated name of the background file
constexpr uint32_t SCREEN_NAME = 0x0609C419u;  // NUL-terminated name of the layout file loaded to 0x060F0000
constexpr uint32_t SPRITE_NAME = 0x0609C425u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609CD5Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609CD9Cu;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609CF9Cu;  // the block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x0609D3C0u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609D484u;    // block handed to GAME.BIN's system tasks

// The script's command table (s16 offsets from its base, read from the image on every call).
constexpr uint32_t COMMAND_BASE = 0x06099C00u;
constexpr uint32_t COMMANDS = 0x06099C04u;  // s16 x 21: the script's commands 2 to 22

// Addresses outside the image the entry names.
constexpr uint32_t BG_PART3 = 0x25E68000u;  // VRAM of the background's third image part

// Code addresses called or handed on. GAME.BIN's action-107 setter stands here, not in guest/game/game.h,
// so that this module's change rebuilds no other module.
constexpr uint32_t F_06098194 = 0x06098194u;  // the actor routine
constexpr uint32_t F_06099490 = 0x06099490u;  // the per-frame stage routine
constexpr uint32_t F_0609996C = 0x0609996Cu;  // the opening scene's step (R0 = its state)
constexpr uint32_t F_06099B9C = 0x06099B9Cu;  // one script step of slot R4 (R5 = event record, R6 = index)
constexpr uint32_t F_0609A440 = 0x0609A440u;  // a kind's parameter routine
constexpr uint32_t F_0609A44E = 0x0609A44Eu;  // the fighting kind's dash setter (action 23)
constexpr uint32_t F_0609A480 = 0x0609A480u;  // the fighting kind's back-hop setter (action 24)
constexpr uint32_t F_0609A4BA = 0x0609A4BAu;  // the fighting kind's jumping-attack setter (action 161)
constexpr uint32_t F_0609A502 = 0x0609A502u;
constexpr uint32_t F_0609A536 = 0x0609A536u;  // the fighting kind's low-hop setter (action 216)
constexpr uint32_t F_0609A5C8 = 0x0609A5C8u;  // the fighting kind's high-hop setter (action 217)
constexpr uint32_t F_0609A612 = 0x0609A612u;  // the fighting kind's slide setter (action 218)
constexpr uint32_t F_0609A646 = 0x0609A646u;  // the fighting kind's slide setter (action 219)
constexpr uint32_t F_0609A67A = 0x0609A67Au;  // the fighting kind's slow-throw setter (action 222)
constexpr uint32_t F_0609A6A8 = 0x0609A6A8u;  // the fighting kind's fast-throw setter (action 222)
constexpr uint32_t F_0609A70C = 0x0609A70Cu;  // the fighting kind's charged-shot setter (action 221)  // the
                                              // fighting kind's action-184 setter
constexpr uint32_t F_0609A748 = 0x0609A748u;  // the fighting kind's motion mode 26 (the hop)
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the fighting kind's motion mode 27 (the slide)
constexpr uint32_t F_0609A8C4 = 0x0609A8C4u;  // the fighting kind's motion mode 28 (the throw)
constexpr uint32_t F_0609AB4C = 0x0609AB4Cu;  // the fighting kind's motion mode 29 (the charged shot)
constexpr uint32_t F_0609AFC4 = 0x0609AFC4u;  // the fighting kind's command recognisers
constexpr uint32_t F_0609B012 = 0x0609B012u;  // the fighting kind's ground input
constexpr uint32_t F_0609B1C2 = 0x0609B1C2u;  // the fighting kind's dash and jumping-attack input
constexpr uint32_t F_0609B338 = 0x0609B338u;  // the fighting kind's air-attack input
constexpr uint32_t F_0609B3E2 = 0x0609B3E2u;  // the fighting kind's special commands
constexpr uint32_t F_0609B544 = 0x0609B544u;  // the fighting kind's check routine
constexpr uint32_t F_0609B59E = 0x0609B59Eu;  // the fighting kind's motion routine
constexpr uint32_t F_0609B608 = 0x0609B608u;  // the fighting kind's reaction step
constexpr uint32_t F_0609BB40 = 0x0609BB40u;  // a kind's parameter routine
constexpr uint32_t F_0609BB4E = 0x0609BB4Eu;  // a kind's parameter routine
constexpr uint32_t F_0609BB88 = 0x0609BB88u;  // the transformation, motion mode 26
constexpr uint32_t F_0609BE78 = 0x0609BE78u;  // the transforming kind's sub-step
constexpr uint32_t F_0609BE90 = 0x0609BE90u;  // a routine that returns at once
constexpr uint32_t F_0609BE94 = 0x0609BE94u;  // a kind's parameter routine
constexpr uint32_t F_0609BEA2 = 0x0609BEA2u;  // the anchored kind's break-up setter (action 114)
constexpr uint32_t F_0609C14A = 0x0609C14Au;  // the anchored kind's parameter routine
constexpr uint32_t F_0609C180 = 0x0609C180u;  // the anchored kind's sub-step
constexpr uint32_t F_0609C3A4 = 0x0609C3A4u;  // the anchored kind's per-frame step
constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};  // then the caller's R4
constexpr sh2_saves SAVES_06098194{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099490{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then two local words
constexpr sh2_saves SAVES_06099B9C{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then two local words
constexpr sh2_saves SAVES_0609AB4C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a word
constexpr sh2_saves SAVES_0609AFC4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B3E2{14, 13, 12, 11, SH2_PR};  // then a word of scratch
constexpr sh2_saves SAVES_0609B544{14, SH2_PR};          // also the motion routine's and the reaction step's
constexpr sh2_saves SAVES_0609B65C{14, 13, 12, SH2_PR};  // the computer-control task
constexpr sh2_saves SAVES_0609B768{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions (and a word)
constexpr sh2_saves SAVES_0609BB5C{14, SH2_PR};
constexpr sh2_saves SAVES_0609BB88{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609BB8A{13, 12, 11, 10, 9, SH2_PR};  // R14 pushed at 0609BB88
constexpr sh2_saves SAVES_0609BEA2{14, SH2_PR};
constexpr sh2_saves SAVES_0609C180{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then a local word
}  // namespace st282
