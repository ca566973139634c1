// The launcher program's entry: options, language, update client set-up and the one mode it runs.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "launcher/core/options.h"
#include "update/bv_task.h"

// Reads the environment (BV_UPDATE_BASE, BV_LAUNCHER_SALIR_TRAS) and then the arguments into opt;
// mode receives the last mode word ("--aplicar", "--desinstalar", "--desinstalar-ahora") or stays
// empty. Never fails: an unknown argument is skipped, the first one kept in opt->unknown (the helper
// modes' own arguments are known words).
void ParseOptions(int argc, char **argv, Options *opt, std::string *mode);
// The options, one line each, the exit codes without a window and the log file.
void LauncherUsage(FILE *f);
// The language flag for the options: "es" exactly selects Spanish, any other value English, and an
// empty one the system's interface language.
uint8_t ChooseSpanish(const Options &opt);
bool SystemIsSpanish(void);
struct sdlx_messagebox_button;
// The uninstall confirmation's three buttons, left to right: Cancel (id 0; Escape and Return),
// uninstall and delete the saves (id 2), uninstall (id 1).
void UninstallConfirmButtons(sdlx_messagebox_button out[3]);
// The uninstall confirmation: 0 cancelled or helper started, 1 no display or the helper failed,
// 2 not an installation, 3 the game is running.
int RunUninstallConfirmation(void);
// The unattended mode (--auto, --auto-actualizar): its exit code.
int RunUnattended(void);
// Runs one step of the unattended mode on its own thread with the task reset, printing
// "[auto] <name>: <phase> <percent> %" at every new tenth and "[auto] <name>: ERROR <text>" when it
// fails; the step's result.
bool RunTask(const char *name, const std::function<bool(BvTask *)> &step, BvTask *task);
// The whole program: returns the exit code of the mode that ran.
int LauncherMain(int argc, char **argv);
