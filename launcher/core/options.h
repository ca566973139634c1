// The launcher's options and language, filled by the entry before any other thread exists and
// read-only afterwards.
#pragma once
#include <cstdint>
#include <string>

struct Options {
    std::string base_url;
    bool prueba = false;     // test mode: shortcuts, uninstall entry and boxes go to test places
    int32_t salir_tras = 0;  // the window closes itself after this many seconds when above 0
    std::string captura;     // capture mode: folder of the pictures
    std::string idioma;      // "es" for Spanish; anything else English; empty: the system's
    std::string carpeta;     // install folder to act on (UTF-8); empty: each mode's default
    bool asistente = false;
    bool deck = false;
    bool unattended = false;
    std::string disco;
    std::string pack_local;
    bool pack_servidor = false;
    bool auto_actualizar = false;
    int32_t conexiones = 4;
    bool help = false;     // --help or -h: the usage text, and nothing else
    bool version = false;  // --version outside the helpers: the version, and nothing else
    std::string unknown;   // the first argument that is no option of the launcher
};

extern Options g_opt;
extern uint8_t g_es;  // 1: every launcher text in Spanish, 0: English

// The launcher's text of a Spanish / English pair.
inline const char *L(const char *es, const char *en) {
    return g_es ? es : en;
}

// The game version this launcher installs.
#define BV_GAME_VERSION "0.1.0"
// Title of every message box.
#define BV_BOX_TITLE "Brimvale HD Remaster"
