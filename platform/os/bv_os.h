// Small questions to the operating system that SDL does not answer the way the programs need.
#pragma once
#include <string>

// The user's interface language as the environment names it, in gettext's order: the first entry of
// LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG. Empty values and the C and POSIX locales (also
// "C.UTF-8") are skipped. Empty when none is set, for example "es_ES.UTF-8" or "es".
std::string bv_os_ui_language(void);

// True when that language is Spanish (its text begins with "es" followed by nothing, '_', '.' or '@').
bool bv_os_ui_spanish(void);
