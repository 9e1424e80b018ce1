/*
 * Passes the command line to runOmbrix by way of runProgram, whose result is the exit status.
 */
#include "parse/listing/driver.h"

int main(int argc, char** argv) {
    return runProgram(argc, argv, runOmbrix);
}
