/*
 * Picks the interface language from the environment, LANGUAGE before the locale variables, and
 * tests whether it is Spanish.
 */
#include "platform/os/bv_os.h"

#include <cstdlib>
#include <cstring>

namespace {

// The C locale and its spellings name no language.
bool names_language(const std::string &v) {
    if (v.empty()) return false;
    if (v == "C" || v == "POSIX") return false;
    // Searching back from position 0 tests only the prefix, so "C.UTF-8" is refused.
    if (v.rfind("C.", 0) == 0 || v.rfind("C@", 0) == 0) return false;
    return true;
}

}  // namespace

std::string bv_os_ui_language(void) {
    // LANGUAGE is a colon-separated list of preferences; its first usable entry counts.
    if (const char *list = std::getenv("LANGUAGE")) {
        const char *p = list;
        while (*p) {
            const char *end = std::strchr(p, ':');
            size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
            std::string entry(p, n);
            if (names_language(entry)) return entry;
            if (!end) break;
            p = end + 1;
        }
    }
    // An empty or "C" value doesn't end the search: LC_ALL=C with LANG=es_ES gives "es_ES".
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(name);
        if (v && names_language(v)) return v;
    }
    return "";
}

bool bv_os_ui_spanish(void) {
    std::string lang = bv_os_ui_language();
    if (lang.size() < 2 || lang[0] != 'e' || lang[1] != 's') return false;
    // The size test comes first because "es" has no third character; "es_MX" passes and "est" does
    // not.
    return lang.size() == 2 || lang[2] == '_' || lang[2] == '.' || lang[2] == '@';
}
