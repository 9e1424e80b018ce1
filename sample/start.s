# All the run-time library that the sample needs: the start-up code, and memset, which the
# compiler calls to clear a structure.
        .text
        .globl  _start
_start: clrrwi  1, 1, 4         # the stack is aligned to 16 bytes,
        li      0, 0
        stwu    0, -16(1)       # and its chain of frames ends in 0
        bl      main
        li      3, 0
        li      0, 1            # the system call exit
        sc

        .globl  memset
memset: cmpwi   5, 0
        beqlr
        addi    5, 5, -1
        stbx    4, 3, 5
        b       memset

        .section .note.GNU-stack, "", @progbits
