// Entries inside ST012.BIN's fighter kind's held bodies added after the kind's list in stage.h: kept apart
// so that a new one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg12 {
constexpr uint32_t F_0609B0A8 = 0x0609B0A8u;  // move choice: the far line's second roll at its mask (R4, R0)
constexpr uint32_t F_0609B034 = 0x0609B034u;  // move choice: the depth distance on
constexpr uint32_t F_0609B146 = 0x0609B146u;  // move choice: the ground section's jump chance
constexpr uint32_t F_0609B314 = 0x0609B314u;  // move choice: slot 10's shared end (P3 = 1, face)
constexpr uint32_t F_0609B40C = 0x0609B40Cu;  // move choice: the anti-air section
constexpr uint32_t F_0609B564 = 0x0609B564u;  // move choice: the air-attack section (A above its floor)
constexpr uint32_t F_0609AEDA = 0x0609AEDAu;  // control task: the actor's liveness check
constexpr uint32_t F_0609AF24 = 0x0609AF24u;  // control task: the dispatch on the state
constexpr uint32_t F_0609AF32 = 0x0609AF32u;  // control task: states 48, 49 and others (R0 = the state)
constexpr uint32_t F_0609AF50 = 0x0609AF50u;  // control task: state 0
constexpr uint32_t F_0609AF82 = 0x0609AF82u;  // control task: state 16's countdown store (R0)
constexpr uint32_t F_0609AF96 = 0x0609AF96u;  // control task: state 16's nearest opponent on
constexpr uint32_t F_0609AFB4 = 0x0609AFB4u;  // control task: state 48's end (state 49, the free)
constexpr uint32_t F_0609AFF6 = 0x0609AFF6u;  // move choice: its pushes past R14
constexpr uint32_t F_0609B018 = 0x0609B018u;  // move choice: the distances, the success roll passed
constexpr uint32_t F_0609B064 = 0x0609B064u;  // move choice: the far line's first roll at its mask (R4, R0)
constexpr uint32_t F_0609B070 = 0x0609B070u;  // move choice: the far line's close special (slot 14/15)
constexpr uint32_t F_0609B0DE = 0x0609B0DEu;  // move choice: D chosen, the floors test on
constexpr uint32_t F_0609B14C = 0x0609B14Cu;  // move choice: the mid-range roll's branch (T)
constexpr uint32_t F_0609B1A8 = 0x0609B1A8u;  // move choice: odd draw, P1 = D, P2 = 1, turn
constexpr uint32_t F_0609B226 = 0x0609B226u;  // move choice: odd draw, slot 14, P3 = 4
constexpr uint32_t F_0609B256 = 0x0609B256u;  // move choice: odd draw's far special at its mask (R4, R0)
constexpr uint32_t F_0609B286 = 0x0609B286u;  // move choice: even draw, slot 20/21, P3 = 4
constexpr uint32_t F_0609B2B2 = 0x0609B2B2u;  // move choice: even draw from dx 0x00400000 on
constexpr uint32_t F_0609B2F8 = 0x0609B2F8u;  // move choice: even draw from dx 0x00600000 on
constexpr uint32_t F_0609B328 = 0x0609B328u;  // move choice: even draw, P2 = 4 and the turn past P1 = D2
constexpr uint32_t F_0609B35A = 0x0609B35Au;  // move choice: even draw, P3 = 1 past slot 14/15
constexpr uint32_t F_0609B38C = 0x0609B38Cu;  // move choice: even draw, slot 8, P3 = 0x1000
constexpr uint32_t F_0609B3BE = 0x0609B3BEu;  // move choice: even draw, slot 10, P3 = 0x1000, turn
constexpr uint32_t F_0609B448 = 0x0609B448u;  // move choice: O above its floor, slot 8/9, P3 = 1
}  // namespace stg12
