// Runs a tool the way a developer does, for the tools' tests.
#pragma once
#include <stdio.h>
#include <sys/wait.h>

#include <string>

// Runs a shell command; its exit status (-1 when it did not exit), its standard output in *out.
inline int tool_run(const std::string &cmd, std::string *out) {
    out->clear();
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out->append(buf, n);
    const int rc = pclose(p);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
