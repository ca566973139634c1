// The module-wide register-contract check: one row per function-table entry, run in isolation with
// every other entry of the table replaced by a neutral stub (logged, R0 = 0, NEXT = PR).
//
//   static const sh2_contract rows[] = {
//       {.addr = 0x06009478, .saves = k0::SAVES_06009478},           // the routine's own saves list
//       {.addr = 0x0600AC10, .shape = C_MID, .saves = k0::SAVES_0600ABCC, .pre = 7},  // pops a frame
//       {.addr = 0x06005CCA, .shape = C_TAIL, .tail_to = k0::F_0600FC9C, .allow = {k0::F_0600FC9C, ...}},
//   };
//   contract_check(&m_0krnl_module, rows, std::size(rows), m_0krnl_func_count);
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "harness/guest_fixture.h"

enum : uint8_t {
    C_RET,    // returns to PR with R8-R15 as on entry
    C_CHAIN,  // a step of a push chain: `pre` of the saves are on the stack already, it pushes the rest
    C_MID,    // an entry inside a routine: the whole frame (`pre` = n) is on the stack, it pops it
    C_TAIL,   // leaves by a jump with its frame popped: R8-R15 and PR restored at the jump
    C_NORET,  // exempt (never returns); `why` says why
};

// The most callees a row's `allow` list holds (a longer list does not compile).
constexpr int CT_MAX_CALLEES = 32;

// One row per table entry; write rows with designated initialisers, naming only what differs.
struct sh2_contract {
    uint32_t addr = 0;
    uint8_t shape = C_RET;
    sh2_saves saves{};        // the routine's frame, in push order: its own SAVES_ constant
    uint8_t pre = 0;          // saves already pushed by the caller side before entry (C_CHAIN, C_MID)
    uint16_t may_change = 0;  // bit r: Rr (8..14) may change, where the routine's contract says so
    uint32_t tail_to = 0;     // C_TAIL: the expected jump target, 0 = any
    int8_t tail_reg = -1;     // C_TAIL: the register the guest jumps through (it holds the target), -1 = none
    void (*setup)(guest_fixture &) = nullptr;  // makes the entry reach its normal exit
    // The callees outside the module the entry may call (every such call is a miss here), 0-ended:
    // what the routine passes to GCALL/GJUMP/GHANDLER, itself or through the idioms it uses.
    uint32_t allow[CT_MAX_CALLEES] = {};
    // Only for a call through a pointer the test cannot name: any miss is allowed. The check's summary
    // counts these rows and lists the calls each made.
    bool any_miss = false;
    const char *why = nullptr;  // C_NORET: the reason
    // Stack arguments: the caller's words at the entry R15 (the first at R15), checked unchanged on
    // return like the rest of the caller's stack.
    uint8_t n_args = 0;
    uint32_t args[8] = {};
};

// Checks the table (ascending, no duplicates, non-null, ended by an all-zero row, `expected_rows`
// rows) and runs every row: return, registers, frame words, canary, misses, and the resume discipline
// (the first callee returns elsewhere: the routine hands NEXT to sh2_resume once and touches nothing
// more). A table entry without a row, or a row without an entry, fails.
void contract_check(const sh2_module *m, const sh2_contract *rows, size_t n_rows, int expected_rows);

// The bindings of a set of modules (each list ended by an all-zero row): every binding must land where
// img(map, canonical entry) says, and every map that binds a body must bind every entry of the body
// bound under any map, or list it as absent (address 0). Returns one line per fault; empty when all hold.
std::vector<std::string> binding_faults(const std::vector<const sh2_binding *> &lists);

// For row set-ups: puts the table's own function back into the slot of addr (a callee the entry
// needs for its normal exit, such as an end handler), instead of the neutral stub.
void contract_live(uint32_t addr);
