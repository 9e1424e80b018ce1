// One run of a program: the objects that last as long as it does, and the one place where its
// failure is reported.
#pragma once

#include "condition/proposition_handler.h"

#include <fstream>
#include <functional>

// Makes all run-wide objects anew: the dialect and output file, commonAssertions,
// parse_symbol_table, symbol_table, and proposition_handler, which differs between the programs.
void beginRun(std::unique_ptr<propositionHandler> a_proposition_handler);

// Runs a pipeline, closes the output file whatever happens, and gives the exit status.
int reportingFailures(const std::function<int()>& a_pipeline);

// The same for a program's main function, after preparing the process.
using CommandLine = std::vector<std::string>;
int runProgram(int a_argc, char** a_argv, int (*a_pipeline)(const CommandLine&));

// Opens an input, or throws "Cannot open <role> file <name>".
std::ifstream openInput(std::string_view a_role, const std::string& a_name);
