// The kind-table rows that several stage overlays hold alike: a GAME.BIN kind at the same offset of
// the same table (set-up, per-frame, motion) with the same routines, its first call returning to the
// case's own offset + 6. A stage's table names the shared rows it has (`stage_kinds::PRE_898`) and
// writes only its own; a second set of routines at an offset is named after its first routine.
#pragma once
#include "guest/common/stage_actor.h"
#include "guest/game/game.h"

namespace stage_kinds {

// The set-up table.
constexpr stage_kind_case SETUP_186{186, game::F_0607EEA4, 0};
constexpr stage_kind_case SETUP_216{216, game::F_06080FA0, 0};
constexpr stage_kind_case SETUP_326{326, game::F_06085E10, 0};
constexpr stage_kind_case SETUP_336{336, game::F_060898B8, 0};
constexpr stage_kind_case SETUP_588{588, game::F_0608A8E4, 0};
constexpr stage_kind_case SETUP_658{658, game::F_0608D824, 0};
constexpr stage_kind_case SETUP_668{668, game::F_0608403C, 0};

// The per-frame table.
constexpr stage_kind_case PRE_172{172, game::F_06080808, game::F_060801E8};
constexpr stage_kind_case PRE_220{220, game::F_06083898, game::F_06082E24};
constexpr stage_kind_case PRE_384{384, game::F_060892C0, game::F_0608883C};
constexpr stage_kind_case PRE_400{400, game::F_0608A1B6, game::F_06089D50};
constexpr stage_kind_case PRE_770{770, game::F_0608D0C0, game::F_0608C618};
constexpr stage_kind_case PRE_882{882, game::F_0609095C, game::F_0608FF78};
constexpr stage_kind_case PRE_898{898, game::F_0608562A, game::F_06084D88};

// The motion table.
constexpr stage_kind_case STEP_184{184, game::F_06080720, game::F_0608077A};
constexpr stage_kind_case STEP_232{232, game::F_06083760, game::F_060837CA};
constexpr stage_kind_case STEP_408{408, game::F_0608911C, game::F_06089186};
constexpr stage_kind_case STEP_544{544, game::F_0608A0FE, game::F_0608A170};
constexpr stage_kind_case STEP_800{800, game::F_0608CF10, game::F_0608CF8C};
constexpr stage_kind_case STEP_912{912, game::F_0609075A, game::F_06090812};
constexpr stage_kind_case STEP_928{928, game::F_0608552C, game::F_06085592};
constexpr stage_kind_case STEP_1316{1316, game::F_0606943C, 0};

}  // namespace stage_kinds
