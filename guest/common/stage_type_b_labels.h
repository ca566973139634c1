// Entries of the type B character's shared bodies added after the stage list: kept apart so that a new
// one rebuilds only the bodies that have it.
#pragma once
#include <stdint.h>

namespace stg {
constexpr uint32_t F_060A1CF4 = 0x060A1CF4u;  // case 216: its child's record count (R4 = 320)
constexpr uint32_t F_060A1D02 = 0x060A1D02u;  // case 216: its allocation through R2 (R0 the count)
constexpr uint32_t F_060A1D34 = 0x060A1D34u;  // case 216: its child's fields from +182 on
constexpr uint32_t F_060A1D66 = 0x060A1D66u;  // case 216: from its child's height (R0 = 128, R3 the offset)
constexpr uint32_t F_060A01E4 = 0x060A01E4u;  // the 225 chain's own continuation: the reset on (R14)
constexpr uint32_t F_060A05BC = 0x060A05BCu;  // case 66: the first child's allocation call (R4 to R7 set)
constexpr uint32_t F_060A0D34 = 0x060A0D34u;  // case 116: the flash at the child (R2 = its height)
constexpr uint32_t F_060A0D9A = 0x060A0D9Au;  // case 126: the end test past the set-up (R0 = 88)
constexpr uint32_t F_060A1676 = 0x060A1676u;  // case 176: the strike's facing load (R0 = 187)
constexpr uint32_t F_060A1DB4 = 0x060A1DB4u;  // case 226: the body past the pushes and the locals
constexpr uint32_t F_060A1EE6 = 0x060A1EE6u;  // case 226: its child's count and allocation, the turn stored
constexpr uint32_t F_060A1F16 = 0x060A1F16u;  // case 226: its child's third block call (R3, R4 the child)
constexpr uint32_t F_060A1FCC =
    0x060A1FCCu;  // case 226: its child's height copy (R0 = 124, R1 = actor + 168)
constexpr uint32_t F_060A1FFC = 0x060A1FFCu;  // case 226: its child's speeds (R0 = 136, R3 the height speed)
constexpr uint32_t F_060A202C = 0x060A202Cu;  // case 226: its child's life (R0 = 182, R5 = 32)
constexpr uint32_t F_060A227A = 0x060A227Au;  // case 236: its ground object from the +148 store (R0 = 152)
constexpr uint32_t F_060A2380 = 0x060A2380u;  // case 246: its record count call's slot (R0 the count)
constexpr uint32_t F_060A2404 = 0x060A2404u;  // case 246: its object's height (R2 = h x 0x2400)
constexpr uint32_t F_060A243E = 0x060A243Eu;  // case 246: its second division's slot (R0 = R11)
constexpr uint32_t F_060A2468 = 0x060A2468u;  // case 246: its object's drawing order (R0 = 174)
constexpr uint32_t F_060A24D8 = 0x060A24D8u;  // case 246: its object's last attribute byte, the stats copy
constexpr uint32_t F_060A251C = 0x060A251Cu;  // case 256: the charge step's division (R0 = 268, R3, R10 = 64)
constexpr uint32_t F_060A2570 = 0x060A2570u;  // case 256: the first tick's sound call (R3 the request)
constexpr uint32_t F_060A3458 = 0x060A3458u;  // case 256: the launch's body D from the stat copy's load
constexpr uint32_t F_060A25B0 = 0x060A25B0u;  // case 256: the ring's first cosine call's slot (R4 = R0)
constexpr uint32_t F_060A382C = 0x060A382Cu;  // the movement check's stand test (R2 = 0xF0, R5 = held)
constexpr uint32_t F_060A384C = 0x060A384Cu;  // the command check past its five pushes (R0 = 418)
constexpr uint32_t F_060A3C04 = 0x060A3C04u;  // the check dispatcher's bit-0x08 test (R0 = the flags)
constexpr uint32_t F_060A3CF2 = 0x060A3CF2u;  // the motion step: case 176's call slot (R4 = R14), the tail
constexpr uint32_t F_060A3D32 = 0x060A3D32u;  // the motion step: case 236's branch slot, then case 246
constexpr uint32_t F_060A3E44 = 0x060A3E44u;  // the control task with its five words pushed (R4 = 48)
constexpr uint32_t F_060A40CA = 0x060A40CAu;  // the chooser: the depth-apart rule's second absolute value
constexpr uint32_t F_060A410A = 0x060A410Au;  // the chooser: the rules of both on the floor
constexpr uint32_t F_060A4574 = 0x060A4574u;  // the close-combat step's tail into GAME.BIN's turn
constexpr uint32_t F_060A2B32 = 0x060A2B32u;  // case 256: the fourth copy's second size division call
constexpr uint32_t F_060A2BD0 = 0x060A2BD0u;  // case 256: the fourth copy's scatter depth store (R0 = 42)
constexpr uint32_t F_060A2F44 = 0x060A2F44u;  // case 256: body A's height product (R0 = the cosine)
constexpr uint32_t F_060A2FA8 = 0x060A2FA8u;  // case 256: body A's scale store through R1
constexpr uint32_t F_060A3056 = 0x060A3056u;  // case 256: body B past its first block service
constexpr uint32_t F_060A331C = 0x060A331Cu;  // case 256: body D's first block service
constexpr uint32_t F_060A342E = 0x060A342Eu;  // case 256: body D's draw order store (R0 = 174)
constexpr uint32_t F_060A3474 = 0x060A3474u;  // case 256: the launch's angle update after body D (R3)
constexpr uint32_t F_060A2644 = 0x060A2644u;  // mode 47: the first copy's ring object from its +50
constexpr uint32_t F_060A26AA = 0x060A26AAu;  // mode 47: the first copy's scatter height
constexpr uint32_t F_060A2A78 = 0x060A2A78u;  // mode 47: the fourth copy's X (R4 = the cosine)
constexpr uint32_t F_060A2AEA = 0x060A2AEAu;  // mode 47: the fourth copy's height
constexpr uint32_t F_060A2B1E = 0x060A2B1Eu;  // mode 47: the fourth copy's depth
constexpr uint32_t F_060A2B4A = 0x060A2B4Au;  // mode 47: the fourth copy's ring object from its +50
constexpr uint32_t F_060A2C6A = 0x060A2C6Au;  // mode 47: the further copy's cosine call's slot
constexpr uint32_t F_060A2C9A = 0x060A2C9Au;  // mode 47: the further copy's height
constexpr uint32_t F_060A2D50 = 0x060A2D50u;  // mode 47: the further copy's scatter X store (R0)
constexpr uint32_t F_060A2D80 = 0x060A2D80u;  // mode 47: the further copy's scatter height from R0
constexpr uint32_t F_060A2DB0 = 0x060A2DB0u;  // mode 47: the further copy's scatter draw order
constexpr uint32_t F_060A2188 = 0x060A2188u;  // case 236: its ground object's set-up once obtained (R0)
constexpr uint32_t F_060A226C = 0x060A226Cu;  // case 236: its ground object from the depth speed on
constexpr uint32_t F_060A236A = 0x060A236Au;  // case 246: from the angle's mask (R14, R3 = 0x3FF)
}  // namespace stg
