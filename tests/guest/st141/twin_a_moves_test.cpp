// Twin fighter A's starters, recognisers and choosers, held from ST101.BIN's fighter kind A 0x940 higher.
#include "guest/st141/module.h"
#include "stage/st101_kind_a_moves_cases.h"

ST101_KIND_A_MOVES_TESTS(St141TwinAMoves, &st141_module, 0x940)
