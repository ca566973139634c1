// Entries inside ST021.BIN's kind A's held bodies added after the kind's list in stage.h: kept apart so
// that a new one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace stg21ka {
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // motion mode 28 with R14 already pushed
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // motion mode 28: the frame-4 child after its X
constexpr uint32_t F_0609CE9A = 0x0609CE9Au;  // motion mode 28: the frame-4 child from +140 (R0 = 140, R1)
constexpr uint32_t F_0609CEDA = 0x0609CEDAu;  // motion mode 28: the frame-4 child from +261 (R3, R5)
constexpr uint32_t F_0609D718 = 0x0609D718u;  // ground attack check: the slot-3 branch (T = its flag is 1)
constexpr uint32_t F_0609D71C = 0x0609D71Cu;  // ground attack check: slot 3's dash
constexpr uint32_t F_0609D76C = 0x0609D76Cu;  // ground attack check: action 160, then R0 = 1
constexpr uint32_t F_0609D854 = 0x0609D854u;  // airborne attack check past its frame (R0 = the held word)
constexpr uint32_t F_0609DA5E = 0x0609DA5Eu;  // input checks past their frame (R0 = the reaction byte)
constexpr uint32_t F_0609DB6C = 0x0609DB6Cu;  // control task
constexpr uint32_t F_0609DB7E =
    0x0609DB7Eu;  // control task: its end test (R0 = the state, R4 = 48, R13, R14)
constexpr uint32_t F_0609DB9C = 0x0609DB9Cu;  // control task: its event test and pad clearing (R3, R12 = 0)
constexpr uint32_t F_0609DBB2 = 0x0609DBB2u;  // control task: its state dispatch (R0 = the state)
constexpr uint32_t F_0609DBCE = 0x0609DBCEu;  // control task: its start of control (R3 = the action reset)
constexpr uint32_t F_0609DBDE = 0x0609DBDEu;  // control task: motion mode, speeds, state (R3 = 2, R4 = 16)
constexpr uint32_t F_0609DC2C = 0x0609DC2Cu;  // control task: the running state from its new timer (R0)
constexpr uint32_t F_0609DC78 = 0x0609DC78u;  // the control's attack choice

constexpr sh2_saves SAVES_0609CDD4{14, 13, 12, SH2_PR, SH2_MACL};  // motion mode 28
constexpr sh2_saves SAVES_0609D6D2{14, 13, 12, 11, SH2_PR};        // ground attack check, then a word
constexpr sh2_saves SAVES_0609DB6C{14, 13, 12, SH2_PR};            // control task
}  // namespace stg21ka
