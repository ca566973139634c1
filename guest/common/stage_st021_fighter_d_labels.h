// Entries inside ST021.BIN's fighter kind D's held bodies added after the kind's list in stage.h: kept
// apart so that a new one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg21d {
constexpr uint32_t F_060A2510 = 0x060A2510u;  // mode 26 past its end test (R13 the actor, the frame pushed)
constexpr uint32_t F_060A2690 = 0x060A2690u;  // mode 27's end (R4 the actor, the frame pushed)
constexpr uint32_t F_060A26F4 = 0x060A26F4u;  // mode 27's burst test (R4 the frame number, R13 the actor)
constexpr uint32_t F_060A28E8 = 0x060A28E8u;  // mode 16's low burst at its height remainder (R1, R0)
constexpr uint32_t F_060A2CC2 = 0x060A2CC2u;  // mode 28's vertical pair of lines (R3 the size, R2 the height)
constexpr uint32_t F_060A2F74 = 0x060A2F74u;  // mode 29's projectile past its first clear (R13 the block)
constexpr uint32_t F_060A3138 = 0x060A3138u;  // mode 30's debris (R0 = 52, R2 = 1, R3 = 22, R8 to R10)
constexpr uint32_t F_060A35BE = 0x060A35BEu;  // mode 32's +263 store (R0 = 263, R2 = 4)
constexpr uint32_t F_060A378C = 0x060A378Cu;  // mode 33's object from its +120 clear (R14 it, R13 the owner)
constexpr uint32_t F_060A3D94 = 0x060A3D94u;  // the control task's end test (R0 the state, R4 = 48)
constexpr uint32_t F_060A3DB4 = 0x060A3DB4u;  // the control task past it (R1 the kernel's event byte)
constexpr uint32_t F_060A416C = 0x060A416Cu;  // the decision's exit: the locals dropped, the frame popped
}  // namespace stg21d
