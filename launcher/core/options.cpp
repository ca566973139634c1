/*
 * Defines the launcher's shared globals once; L() gives English until g_es is set.
 */
#include "launcher/core/options.h"

Options g_opt;
uint8_t g_es = 0;
