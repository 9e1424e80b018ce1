// Random PowerPC functions: the model of each must compute what the emulator makes of it.
#include "tests/support/fixtures.h"
#include "tests/support/native.h"

namespace {

// The instructions are written so that the assembler and ombrix both read them.
class FunctionWriter : Dice {
public:
    using Dice::Dice;

    // The first group gives values to r4, r5, both stack slots and both condition fields, since
    // later groups may read them in any order.
    std::vector<std::string> function(const std::string& a_name) {
        // r9 is a second pointer to the context, and r11 keeps the return address over a call.
        std::vector<Group> groups{{"or r9,r3,r3", "mfspr r11,8", "lwz r4,0(r3)", "lwz r5,4(r3)",
                                   "stw r4,-8(r1)", "stw r5,-12(r1)", "cmpi 0,r4,0",
                                   "cmpi 6,r5,1"}};
        for (int count = between(4, 14); count > 0; --count)
            groups.push_back(group());
        // Only the context is compared, so the registers are stored into it at the end.
        groups.push_back({"stw r4,40(r3)", "stw r5,44(r9)", "stw r6,48(r3)"});
        groups.push_back({"bclr 20,0"});

        // Branches go to the start of a later group, never into an idiom.
        std::vector<std::size_t> offsets{0};
        // An instruction takes four bytes, so the second group starts at 32, after the eight
        // instructions of the first.
        for (const Group& group : groups)
            offsets.push_back(offsets.back() + 4 * group.size());
        const int last = static_cast<int>(groups.size()) - 1;
        std::vector<std::string> instructions;
        for (int i = 0; i <= last; ++i) {
            for (std::string instruction : groups[i]) {
                // A trailing @ stands for a target one to four groups further on. Branches thus
                // only go forward, and each function ends. The last group has no @, so there is a
                // later group to choose.
                if (instruction.ends_with('@'))
                    instruction.replace(
                        instruction.size() - 1, 1,
                        concat(a_name, '+', offsets[between(i + 1, std::min(i + 4, last))]));
                instructions.push_back(instruction);
            }
        }
        return instructions;
    }

private:
    using Group = std::vector<std::string>;

    std::string reg() { return oneOf({"r4", "r5", "r6"}); }
    std::string cell() {
        // r3 is listed twice, so r9, which points to the same context, is the base one time in
        // three.
        return joined({oneOf({"0", "4", "8", "12"}), oneOf({"(r3)", "(r3)", "(r9)"})});
    }
    int bit() {
        const int field = between(0, 1) ? 0 : 6;
        // Gives 0 to 2 or 24 to 26: less, greater or equal in field 0 or 6, the two that the first
        // group sets. The fourth bit of a field is left out.
        return 4 * field + between(0, 2);
    }
    std::string test() {
        // 12 and 13 branch when the bit is set, 4 and 5 when it is clear; the odd ones differ only
        // in the branch hint.
        return joined({oneOf({"12,", "4,", "13,", "5,"}), std::to_string(bit())});
    }

    Group idiom(const std::string& d, const std::string& s) {
        const std::string rotate = oneOf({"rlwinm ", "rlwinm. "}) + d;
        const int kept = std::stoi(oneOf({"31", "31", "30", "9", "0"}));
        const std::string mask = concat(',', kept, ',', kept);
        switch (between(0, 4)) {
        case 0:
            // The rotation brings the chosen bit to the kept position. For bit 2 and position 31
            // it is (2+32-31) % 32 = 3, and for bit 26 it is 27.
            return {"mfcr r10", concat(rotate, ",r10,", (bit() + 32 - kept) % 32, mask)};
        case 1:
            // This shifts right by 5, so a count of 32 gives 1 and any smaller count gives 0.
            return {"cntlzw r10," + s, rotate + ",r10,27,5,31"};
        case 2:
            // The sign of -s and not s is set just when s is above 0: for 1 it is that of -2, for
            // 0 that of 0.
            return {"neg r10," + s, "andc r10,r10," + s, rotate + ",r10,1,31,31"};
        default:
            return {joined({rotate, ",", s, ",", oneOf({"0", "0", "1", "31"}), mask})};
        }
    }

    Group group() {
        const std::string d = reg();
        const std::string s = reg();
        switch (between(0, 18)) {
        case 0:
            // As the base of addi or addis, r0 means the number 0 and not the register.
            return {
                joined({oneOf({"addi ", "addis "}), d, ",", oneOf({s, "r0"}), ",", number(-2, 2)})};
        case 1:
            return {joined({oneOf({"add ", "subf ", "mullw ", "andc "}), d, ",", s, ",", reg()})};
        case 2:
            return {oneOf({concat("neg ", d, ',', s), concat("or ", d, ',', s, ',', s),
                           concat("ori ", d, ',', s, ",0"), concat("mulli ", d, ',', s, ",-3")})};
        case 3:
            // The divisor is loaded just before its use, so it is neither 0 nor -1, for which divw
            // has no defined result in every case.
            return {"addi r10,r0," + oneOf({"2", "-3"}), concat("divw ", d, ',', s, ",r10")};
        case 4:
        case 5:
            return {joined({"cmpi ", oneOf({"0,", "6,"}), s, ",", number(-2, 2)})};
        case 6:
            return {joined({"cmpli ", oneOf({"0,", "6,"}), s, ",", number(0, 2)})};
        case 7:
            return {concat("lwz ", d, ',', cell())};
        case 8:
        case 9:
            return {concat("stw ", s, ',', cell())};
        case 10:
            return {joined({oneOf({"stw ", "lwz "}), d, oneOf({",-8(r1)", ",-12(r1)"})})};
        case 11:
        case 12:
            return idiom(d, s);
        case 13:
            // bl overwrites the link register, so the return address comes back from r11, where
            // the first group put it. Without that, a later bclr would not return to the caller.
            return {"bl nothing", "mtspr 8,r11"};
        case 14:
            return {"bclr " + test()};
        case 15:
            // What follows one of these runs only if an earlier branch leads there.
            return {oneOf({"b @", "b @", "bc 20,0,@", "bclr 20,0"})};
        default:
            return {"bc " + test() + ",@"};
        }
    }
};

using RandomListing = InScratchDirectory;

TEST_F(RandomListing, ModelsComputeWhatTheEmulatedFunctionsDo) {
    constexpr unsigned SEEDS = 400;
    std::vector<std::string> names;
    std::vector<std::string> listings;
    // nothing is the function that the bl instructions call, and it returns at once.
    std::string assembly = ".section .note.GNU-stack\n.text\nnothing: blr\n";
    for (unsigned seed = 0; seed < SEEDS; ++seed) {
        const std::string& name = names.emplace_back(concat("step", seed));
        std::string& listing = listings.emplace_back();
        assembly += concat(".globl ", name, '\n', name, ":\n");
        int offset = 0;
        for (const std::string& instruction : FunctionWriter(seed).function(name)) {
            assembly += instruction + '\n';
            // The listing repeats the assembler's instruction behind its own offset. Both count
            // four bytes for each, so a target such as step7+40 means the same place to the
            // assembler and to ombrix.
            listing += concat("0 ", name, '+', offset, ": ", instruction, '\n');
            offset += 4;
        }
    }
    writeFile("all.s", assembly);
    const std::vector<Context> contexts = Dice(2).contexts(16);
    // Results come in the order of names, so results[seed] belongs to listings[seed].
    const auto results = runNatively(Platform::PowerPC, "all.s", names, contexts);

    for (unsigned seed = 0; seed < SEEDS && !HasFailure(); ++seed) {
        const std::string origin = concat("seed ", seed, ":\n", listings[seed]);
        const Outcome run = ombrix(listings[seed]);
        ASSERT_EQ(run.status, 0) << origin << run.err;
        expectSameResults(run.model, contexts, results[seed], origin);
    }
}

} // namespace
