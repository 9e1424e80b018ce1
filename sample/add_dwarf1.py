#!/usr/bin/python3
"""Copies an executable and gives the copy a ".debug" section in DWARF version 1.

Today's compilers no longer write that version, so this translates what they do write. Every name
and offset is the compiler's own.

usage: add_dwarf1.py INPUT OUTPUT
"""

import os
import struct
import subprocess
import sys
import tempfile

from elftools.elf.elffile import ELFFile

TAG_FORMAL_PARAMETER, TAG_GLOBAL_SUBROUTINE, TAG_LOCAL_VARIABLE = 0x05, 0x06, 0x0C
TAG_MEMBER, TAG_COMPILE_UNIT, TAG_SUBROUTINE = 0x0D, 0x11, 0x14
TYPE_TAGS = {
    "DW_TAG_array_type": 0x01,
    "DW_TAG_enumeration_type": 0x04,
    "DW_TAG_structure_type": 0x13,
    "DW_TAG_subroutine_type": 0x15,
    "DW_TAG_typedef": 0x16,
    "DW_TAG_union_type": 0x17,
}
VARIABLE_TAGS = {
    "DW_TAG_formal_parameter": TAG_FORMAL_PARAMETER,
    "DW_TAG_variable": TAG_LOCAL_VARIABLE,
}

AT_SIBLING, AT_LOCATION, AT_NAME, AT_BYTE_SIZE = 0x0012, 0x0023, 0x0038, 0x00B6
AT_FUND_TYPE, AT_MOD_FUND_TYPE, AT_USER_DEF_TYPE, AT_MOD_U_D_TYPE = 0x0055, 0x0063, 0x0072, 0x0083
OP_CONST, OP_ADD = 4, 7

MODIFIERS = {
    "DW_TAG_pointer_type": b"\x01",
    "DW_TAG_const_type": b"\x03",
    "DW_TAG_volatile_type": b"\x04",
    "DW_TAG_restrict_type": b"",
}
FT_VOID = 0x14
FUNDAMENTAL_TYPES = {
    "char": 0x01,
    "signed char": 0x02,
    "unsigned char": 0x03,
    "short int": 0x04,
    "short unsigned int": 0x06,
    "int": 0x07,
    "unsigned int": 0x09,
    "long int": 0x0A,
    "long unsigned int": 0x0C,
    "float": 0x0E,
    "double": 0x0F,
    "long double": 0x10,
    "_Bool": 0x15,
}


def value_of(die, attribute):
    found = die.attributes.get(attribute)
    return found.value if found else None


def name_of(die):
    return (value_of(die, "DW_AT_name") or b"").decode()


def type_of(die):
    return die.get_DIE_from_attribute("DW_AT_type") if "DW_AT_type" in die.attributes else None


class Section:
    """The bytes of the section. References are filled in once every type has its place."""

    def __init__(self):
        self.data = bytearray()
        self.places = {}  # from a type's offset in the compiler's information to its entry
        self.references = []  # (position of the reference, the type it means)

    def put(self, layout, *values):
        self.data += struct.pack(">" + layout, *values)

    def patch(self, position, value):
        struct.pack_into(">I", self.data, position, value)

    def entry(self, tag, name, attributes=lambda: None, children=(), child=None):
        start = len(self.data)
        self.put("IHHI", 0, tag, AT_SIBLING, 0)
        if name:
            self.put("H", AT_NAME)
            self.data += name.encode() + b"\0"
        attributes()
        self.patch(start, len(self.data) - start)
        for die in children:
            child(die)
        if children:
            self.put("I", 4)  # the null entry that ends a chain of siblings
        self.patch(start + 8, len(self.data))

    def type_attribute(self, die):
        modifiers = b""
        target = type_of(die)
        while target is not None and target.tag in MODIFIERS:
            modifiers += MODIFIERS[target.tag]
            target = type_of(target)
        fundamental = target is None or target.tag == "DW_TAG_base_type"
        if modifiers:
            code, size = (AT_MOD_FUND_TYPE, 2) if fundamental else (AT_MOD_U_D_TYPE, 4)
            self.put("HH", code, len(modifiers) + size)
            self.data += modifiers
        else:
            self.put("H", AT_FUND_TYPE if fundamental else AT_USER_DEF_TYPE)
        if not fundamental:
            self.references.append((len(self.data), target))
            self.put("I", 0)
        elif target is None:
            self.put("H", FT_VOID)
        elif name_of(target) in FUNDAMENTAL_TYPES:
            self.put("H", FUNDAMENTAL_TYPES[name_of(target)])
        else:
            sys.exit(f"add_dwarf1: DWARF version 1 has no type {name_of(target)}")

    def member(self, die):
        if "DW_AT_bit_size" in die.attributes:
            sys.exit(f"add_dwarf1: the bit-field {name_of(die)} has no cell of its own")

        def attributes():
            self.type_attribute(die)
            offset = value_of(die, "DW_AT_data_member_location") or 0  # absent in a union
            self.put("HHBIB", AT_LOCATION, 6, OP_CONST, offset, OP_ADD)

        self.entry(TAG_MEMBER, name_of(die), attributes)

    def type(self, die):
        def attributes():
            if die.tag == "DW_TAG_typedef":
                self.type_attribute(die)
            elif "DW_AT_byte_size" in die.attributes:
                self.put("HI", AT_BYTE_SIZE, value_of(die, "DW_AT_byte_size"))

        self.places[die.offset] = len(self.data)
        members = [child for child in die.iter_children() if child.tag == "DW_TAG_member"]
        self.entry(TYPE_TAGS[die.tag], name_of(die), attributes, members, self.member)

    def variable(self, die):
        self.entry(VARIABLE_TAGS[die.tag], name_of(die), lambda: self.type_attribute(die))

    def function(self, die):
        tag = TAG_GLOBAL_SUBROUTINE if value_of(die, "DW_AT_external") else TAG_SUBROUTINE
        variables = [child for child in die.iter_children() if child.tag in VARIABLE_TAGS]
        self.entry(tag, name_of(die), lambda: self.type_attribute(die), variables, self.variable)

    def unit(self, unit):
        dies = list(unit.iter_DIEs())
        functions = [
            die
            for die in dies
            if die.tag == "DW_TAG_subprogram" and "DW_AT_declaration" not in die.attributes
        ]
        types = [die for die in dies if die.tag in TYPE_TAGS]
        self.entry(
            TAG_COMPILE_UNIT,
            os.path.basename(name_of(unit.get_top_DIE())),
            children=functions + types,
            child=lambda die: self.type(die) if die.tag in TYPE_TAGS else self.function(die),
        )

    def finish(self):
        for position, die in self.references:
            self.patch(position, self.places[die.offset])
        return bytes(self.data)


def main(source, destination):
    section = Section()
    with open(source, "rb") as executable:
        for unit in ELFFile(executable).get_dwarf_info().iter_CUs():
            if name_of(unit.get_top_DIE()).endswith(".c"):
                section.unit(unit)
    with tempfile.NamedTemporaryFile() as contents:
        contents.write(section.finish())
        contents.flush()
        objcopy = ["powerpc-linux-gnu-objcopy", "--add-section", ".debug=" + contents.name]
        subprocess.run(objcopy + ["--", source, destination], check=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
