// ST103.BIN's actor routine past its first pushes (guest/common/stage_st103_actor.cpp), which other
// stages hold at the same addresses with their own kind tables: the state dispatch, the set-up by kind,
// the running frame (scales, the third point pair and its effect, the bounds, the hold shake, the pad,
// the kind's per-frame pair), the step loop with the kind's check and motion pair, and the frame's end.
// Its first pushes, the ends of its set-up and its exits are ST011.BIN's pieces at the same addresses
// (guest/common/stage_st011.cpp); each stage's entries run the routine here with its tables.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// The registers a step case loads its two routines into (2 or 3; 0: the load is not known here, and the
// routine, which reads only R4, is called with R2 and R3 as they are).
struct stage_case_regs {
    int16_t d;
    uint8_t first, second;
};

// A stage's kind tables as its code holds them: the set-up, per-frame and step cases, and the step
// cases' register loads.
struct stage_st103_tables : stage_kind_tables {
    const stage_case_regs *regs;
    size_t n_regs;
};

// Runs the routine from entry e (its guest address: 0609820C, 06098276, 06098DF2, 06098E24, the step
// case entries 06098F14 to 06099236, 06099380 or 060993B8) with the stage's tables t.
void stage_st103_actor_run(sh2_ctx *c, const stage_st103_tables *t, uint32_t e);

namespace stg103 {
// The routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from, the
// GAME.BIN services it calls and the frame it completes.
constexpr uint32_t SETUP_BASE = 0x060982E8u;
constexpr uint32_t SETUP_CASES = 0x060982F8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t FRAME_BASE = 0x060988B4u;
constexpr uint32_t FRAME_CASES = 0x060988B8u;  // s16 x 84: per-frame case of each kind, from FRAME_BASE
constexpr uint32_t STEP_BASE = 0x06098E34u;
constexpr uint32_t STEP_CASES = 0x06098E44u;      // s16 x 84: step case of each kind, from STEP_BASE
constexpr uint32_t RES_DIR = 0x06095364u;         // GAME.BIN data: resource directory, 16 bytes per entry
constexpr uint32_t EFFECT_REQUEST = 0x060978D0u;  // GAME.BIN's object description of the effect spawns
constexpr uint32_t F_0606943C = 0x0606943Cu;      // the general motion step of actor R4
constexpr uint32_t F_06077FFC = 0x06077FFCu;      // spawn the object described at R4
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;      // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;      // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;      // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606D66E = 0x0606D66Eu;      // advance the frame timer of animation block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;      // load the current frame of animation block R4
constexpr uint32_t F_0606D782 = 0x0606D782u;      // register the frame's collision boxes of actor R4
constexpr uint32_t JOIN = 0x0609935Eu;            // the step's join after its kind case
constexpr sh2_saves SAVES_0609820C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // 060981F8 pushes R14 to R8
}  // namespace stg103
