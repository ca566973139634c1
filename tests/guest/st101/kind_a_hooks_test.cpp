// Fighter kind A's frame hooks at the model's own addresses (the shared cases every holder runs).
#include "guest/st101/module.h"
#include "stage/kind_a_hooks_cases.h"

KIND_A_HOOKS_TESTS(St101KindAHooks, &st101_module, 0)
