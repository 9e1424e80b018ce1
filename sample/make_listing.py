#!/usr/bin/python3
"""Writes the listing of one function of a PowerPC executable, in the form that ombrix reads.

An instruction that has no such form fails the run: a listing with a gap would make a wrong model.

usage: make_listing.py EXECUTABLE FUNCTION
"""

import re
import subprocess
import sys

CONDITIONS = ["lt", "gt", "eq", "so"]


def matched(pattern, text):
    match = re.fullmatch(pattern, text)
    if not match:
        raise ValueError(f"unexpected operand {text}")
    return match


def register(text):
    """objdump writes a base register r0, which reads as zero, as 0."""
    return "r0" if text == "0" else matched(r"[rf]\d+", text)[0]


def number(text):
    return matched(r"-?\d+", text)[0]


def memory(text):
    match = matched(r"(-?\d+)\((\w+)\)", text)
    return f"{match[1]}({register(match[2])})"


def field(text):
    return matched(r"cr(\d)", text)[1]


def bit(text):
    match = matched(r"(?:4\*cr(\d)\+)?(lt|gt|eq|so)", text)
    return str(4 * int(match[1] or 0) + CONDITIONS.index(match[2]))


def label(text):
    match = matched(r"[0-9a-f]+ <([A-Za-z_][\w.]*)(?:\+0x([0-9a-f]+))?>", text)
    return f"<{match[1]}+{int(match[2] or '0', 16)}>"


def only(value):
    """An operand that the listing leaves out, and which must have its usual value."""

    def check(text):
        matched(value, text)

    return check


FORMS = {
    "addi addis mulli ori": [register, register, number],
    "add andc divw mullw subf or fadds fsubs fmuls": [register] * 3,
    "cntlzw neg": [register] * 2,
    "lwz lwzu lfs lmw stw stwu stfs stmw": [register, memory],
    "cmpi cmpli": [field, only("0"), register, number],
    "fcmpu": [field, register, register],
    "rlwinm rlwinm.": [register, register, number, number, number],
    "mfcr": [register, only("-1")],
    "mfspr": [register, number],
    "mtspr": [number, register],
    "b bl": [label],
    "bc": [number, bit, label],
    "bclr": [number, bit, only("0")],
}
OPERANDS = {opcode: form for opcodes, form in FORMS.items() for opcode in opcodes.split()}


def convert(instruction):
    opcode, _, rest = instruction.partition(" ")
    operands = rest.strip().split(",")
    if opcode not in OPERANDS or len(operands) != len(OPERANDS[opcode]):
        raise ValueError("ombrix does not know this instruction")
    converted = [form(text) for form, text in zip(OPERANDS[opcode], operands)]
    return opcode + " " + ",".join(text for text in converted if text is not None)


def main(executable, function):
    # Without the processor's name, objdump does not decode a branch that has a hint.
    objdump = ["powerpc-linux-gnu-objdump", "-M", "860,raw", "-z", "--no-show-raw-insn"]
    disassembly = subprocess.run(
        objdump + ["--disassemble=" + function, "--", executable],
        check=True,
        stdout=subprocess.PIPE,
        text=True,
    ).stdout
    lines = re.findall(r"^ *([0-9a-f]+):\t(.*)$", disassembly, re.MULTILINE)
    if not lines:
        sys.exit(f"make_listing: {executable} has no function {function}")
    start = int(lines[0][0], 16)
    for address, instruction in lines:
        address = int(address, 16)
        place = f"<{function}+{address - start}>"
        try:
            print(f"{address:08x}: {place}: {convert(instruction)}")
        except ValueError as error:
            sys.exit(f"make_listing: {place}: {instruction}: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
