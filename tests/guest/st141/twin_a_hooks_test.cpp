// Twin fighter A's frame hooks, held from ST101.BIN's fighter kind A 0x940 higher.
#include "guest/st141/module.h"
#include "stage/st101_kind_a_hooks_cases.h"

ST101_KIND_A_HOOKS_TESTS(St141TwinAHooks, &st141_module, 0x940)
