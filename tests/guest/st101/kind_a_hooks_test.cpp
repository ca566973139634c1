// Fighter kind A's frame hooks at the model's own addresses (the shared cases every holder runs).
#include "guest/st101/module.h"
#include "stage/st101_kind_a_hooks_cases.h"

ST101_KIND_A_HOOKS_TESTS(St101KindAHooks, &st101_module, 0)
