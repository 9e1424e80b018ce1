#!/usr/bin/python3
"""Asks cvc4 whether the target model gives every memory cell the value that the source model does.

Both models must be in the CVC dialect. The exit status is 0 if every cell is proved, 1 if one is
not, and 2 if there is no verdict: a model is incomplete, the checker failed, or the assumptions
contradict each other.
"""

import argparse
import pathlib
import re
import subprocess
import sys

# What the source model may share with the target model and with the checker's language.
SHARED_NAMES = r"P?MEM|C_|pc\d+|MUL|IF|THEN|ELSE|ENDIF|AND|OR|NOT|ASSERT"
NAME = r"(?<![\w.])[A-Za-z_]\w*"
OTHER_DIALECTS = {"ICS": r"^(assert|check)\(", "qmv": r"^#BEGIN-"}
ASSUMPTIONS = pathlib.Path(__file__).resolve().parent.parent / "docs" / "assumptions.md"


class NoVerdict(Exception):
    pass


def check_usable(model, side):
    for dialect, sign in OTHER_DIALECTS.items():
        if re.search(sign, model, re.MULTILINE):
            raise NoVerdict(f"the {side} model is in the {dialect} dialect; write it with -cvc")
    if re.search(r"^%INCOMPLETE MODEL", model, re.MULTILINE):
        raise NoVerdict(f"the {side} model is incomplete: it lacks the effect of an instruction")


def statements(model, begin, end):
    """The statements between two marker lines, each on one line and without its semicolon."""
    section = re.search(f"^%{begin} ?\n(.*?)^%{end}$", model, re.MULTILINE | re.DOTALL)
    if not section:
        raise NoVerdict(f"no complete section {begin}")
    text = " ".join(re.sub(r"%.*", "", section[1]).split())
    return [statement.strip() for statement in text.split(";") if statement.strip()]


def marked(model, name):
    return statements(model, "BEGIN-" + name, "END-" + name)


def modern_type(declaration):
    """cvc4 writes the function type [[REAL,REAL]->REAL] as (REAL,REAL)->REAL."""
    return re.sub(r"\[\[?([A-Z, ]+)\]?->REAL\]", r"(\1)->REAL", declaration)


def bracketed(assertion):
    """cvc4 does not read p= NOT q."""
    return re.sub(r"^(ASSERT pc?\d+=)(.*)", r"\1(\2)", assertion)


def with_truth_values(formula):
    """The models write a condition that always holds as 1, which to cvc4 is a number."""
    formula = re.sub(r"^(ASSERT pc?\d+=)\(1\)$", r"\1TRUE", formula)
    formula = re.sub(r"\b(AND|OR|NOT) 1(?=\)| AND | OR )", r"\1 TRUE", formula)
    return re.sub(r"\(1(?= AND | OR )", "(TRUE", formula)


def with_quotients(formula):
    """To cvc4 (a/b) is a fraction. It gets QUOTIENT(a,b), of which it knows nothing."""
    pieces, opened = re.split(r"([(/)])", formula), []
    for place, piece in enumerate(pieces):
        if piece == "(":
            opened.append(place)
        elif piece == ")":
            opened.pop()
        elif piece == "/":
            pieces[opened[-1]], pieces[place] = " QUOTIENT(", ","
    return "".join(pieces)


def goals_of(source, target_assertions, renamed):
    """What has to hold for each cell of either model."""
    goals = {}
    # A cell that the source does not speak of has to keep its value.
    for assertion in target_assertions:
        if match := re.match(r"ASSERT P(MEM\[[^= ]*)", assertion):
            cell = re.sub(r"\br3\b", "C_", match[1])
            goals[cell] = f"P{cell}={cell}"
    for query in statements(source, "BEGIN-QUERIES", r"\* ALL DONE! \*"):
        if match := re.fullmatch(r"QUERY P(MEM\[[^=]*)=(.*)", query):
            cell, value = match.groups()
            if cell in goals or value != cell:
                goals[cell] = renamed(f"P{cell}={value}")
            elif "+C_]" in cell:  # neither side touches it; only the context's are worth a line
                goals[cell] = "TRUE"
    if not goals:
        raise NoVerdict("the models speak of no memory cell")
    return dict(sorted(goals.items(), key=lambda goal: offsets_of(goal[0])))


def offsets_of(cell):
    return [int(offset) for offset in reversed(re.findall(r"\[(-?\d+)", cell))]


def combine(source, target):
    """Gives the checker's input and the cells it asks about, after its question for FALSE."""
    check_usable(source, "source")
    check_usable(target, "target")
    variables = set()

    def rename(match):
        # A C variable may well be called r4 or p1.
        if re.fullmatch(SHARED_NAMES, match[0]):
            return match[0]
        variables.add("source_" + match[0])
        return "source_" + match[0]

    def renamed(text):
        return re.sub(NAME, rename, text)

    transition = marked(target, "ASSERTS")
    goals = goals_of(source, transition, renamed)
    # The target model has r3 only if the function names it.
    header = marked(target, "COMMON-HEADER")
    if not any(re.match(r"r3 :", declaration) for declaration in header):
        header.append("r3 : REAL")
    assumptions = (
        transition
        + marked(target, "UNEQUALITIES")
        + marked(target, "MAPPING")
        + ["ASSERT r3=C_"]
        + [renamed(assertion) for assertion in marked(source, "OMBRIN-ASSERTS")]
    )
    formulas = [bracketed(assertion) for assertion in assumptions] + [
        f"PUSH; QUERY {query}; POP" for query in ["FALSE", *goals.values()]
    ]
    lines = (
        [modern_type(declaration) for declaration in header]
        + ["QUOTIENT : (REAL,REAL)->REAL"]
        + marked(source, "C-HEADER")
        + [f"{name} : REAL" for name in sorted(variables)]
        + [with_quotients(with_truth_values(formula)) for formula in formulas]
    )
    return "".join(line + ";\n" for line in lines), list(goals)


def check(problem, count, seconds):
    """Whether each of the queries is entailed."""
    try:
        result = subprocess.run(
            ["cvc4", "--lang", "cvc4", "-i"],
            input=problem,
            capture_output=True,
            text=True,
            timeout=seconds,
        )
    except (OSError, subprocess.TimeoutExpired) as error:
        raise NoVerdict(f"cvc4 gave no answer: {error}") from error
    answers = result.stdout.split()
    if result.returncode or len(answers) != count or set(answers) - {"entailed", "not_entailed"}:
        raise NoVerdict(f"cvc4 failed:\n{result.stdout}{result.stderr}")
    return [answer == "entailed" for answer in answers]


def member_names(executable, function):
    """The C names of the context's cells, from the compiler's debug information."""
    from add_dwarf1 import ELFFile, name_of, type_of, value_of

    names = {}

    def visit(die, path, offset, base, open_types):
        while die is not None and die.tag == "DW_TAG_typedef":
            die = type_of(die)
        if die is not None and die.tag == "DW_TAG_structure_type" and die not in open_types:
            for member in die.iter_children():
                place = offset + value_of(member, "DW_AT_data_member_location")
                name, cell = path + name_of(member), f"MEM[{place}+{base}]"
                names[cell] = name
                if type_of(member).tag == "DW_TAG_pointer_type":
                    visit(type_of(type_of(member)), name + "->", 0, cell, open_types + [die])
                else:
                    visit(type_of(member), name + ".", place, base, open_types + [die])

    with open(executable, "rb") as file:
        for unit in ELFFile(file).get_dwarf_info().iter_CUs():
            for die in unit.get_top_DIE().iter_children():
                if name_of(die) == function and die.has_children:
                    visit(type_of(type_of(next(die.iter_children()))), "", 0, "C_", [])
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_model", type=argparse.FileType())
    parser.add_argument("target_model", type=argparse.FileType())
    parser.add_argument(
        "--names", nargs=2, metavar=("EXECUTABLE", "FUNCTION"), help="name each cell's member"
    )
    parser.add_argument("--timeout", type=float, default=300, metavar="SECONDS")
    options = parser.parse_args()

    problem, cells = combine(options.source_model.read(), options.target_model.read())
    contradictory, *proved = check(problem, len(cells) + 1, options.timeout)
    if contradictory:
        raise NoVerdict("the assumptions contradict each other, so they prove anything")
    names = member_names(*options.names) if options.names else {}
    for cell, holds in zip(cells, proved):
        verdict = "proved" if holds else "NOT PROVED"
        print(f"{verdict:<10} {cell:<12} {names.get(cell, '')}".rstrip())
    if all(proved):
        return 0
    print(f"Not proved: a fault of the compiler, or a limit of the models. See {ASSUMPTIONS}")
    return 1


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    try:
        sys.exit(main())
    except Exception as reason:  # left to Python, it would end with the status of "not proved"
        print(f"prove: {reason}", file=sys.stderr)
        sys.exit(2)
