// SH2_INNER(body, F_..., ...): beside its definition, a body of the module's own, void body(sh2_ctx *,
// uint32_t entry), and the addresses it is entered at (named constants or eight-digit hex literals). The
// function-table generator gives the module an entry function for each, running body(c, address), and
// its table row; the body dispatches every entry but its head on the selector.
#pragma once
#include "runtime/sh2_unit.h"

#define SH2_INNER(body, ...)                                                                                 \
    void body(sh2_ctx *, uint32_t);                                                                          \
    static_assert(sh2_body_entries_even(__VA_ARGS__), #body ": entries are even addresses");
