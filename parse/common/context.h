// The step of both pipelines that maps the context structure.
#pragma once

#include "common.h"
#include "parse/common/options.h"
#include "src_c/dwarf/dwarf_debug.h"

inline dwarf_debug mapContext(Options& a_options) {
    dwarf_debug debug;
    printBanner(35, "* READING DWARF INFO...           *");
    debug.readDwarf(a_options.exe_file);
    debug.outMembers(a_options.node_name, a_options.unit_name);
    printBanner(35, "* MAPPING DONE.                   *");
    return debug;
}
