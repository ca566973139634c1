// Fighter kind A's starters, recognisers and choosers at the model's own addresses (the shared cases
// every holder runs).
#include "guest/st101/module.h"
#include "stage/st101_kind_a_moves_cases.h"

ST101_KIND_A_MOVES_TESTS(St101KindAMoves, &st101_module, 0)
