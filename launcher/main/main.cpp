/*
 * Program entry: passes the arguments to LauncherMain and returns its result as exit code.
 */
#include "launcher/launcher.h"

int main(int argc, char **argv) {
    return LauncherMain(argc, argv);
}
