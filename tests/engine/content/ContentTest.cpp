/*
 * Writes small YAML documents, loads them through Content and checks either the objects that come
 * out or the text of the ContentError that stops the load. Most failing cases pin down three
 * things by substring: the file and line blamed, the problem, and sometimes the object or the
 * other place involved. The line numbers follow from the line breaks in the YAML strings, so
 * reflowing such a string changes what its test expects. The tests of file sizes, special files
 * and listing use a ContentFolder of their own, rooted in a temporary folder, instead of going
 * through Content.
 */
#include "../scene/Probe.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentFolder.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// An asset that can refer to its own kind, to a component and to a text, so that one type serves
// for circles, lists of references and wrong paths.
struct Recipe final : Asset {
    static void Describe(TypeBuilder<Recipe>& type) {
        // The one field declared as required, so each recipe that is meant to load gets a cost,
        // from its own text or from the shared part of its set.
        type.Required("cost", &Recipe::cost)
            .Field("next", &Recipe::next)
            .Field("product", &Recipe::product)
            .Field("words", &Recipe::words)
            .Field("sides", &Recipe::sides);
    }

    int cost = 0;
    Ref<Recipe> next;
    Ref<Probe> product;
    Ref<TextAsset> words;
    std::vector<Ref<Recipe>> sides;
};

// Recipe has to be registered before a document says `type: Recipe`. The constructor sees to that
// for each test, since a fixture is built anew for each one.
struct ContentFiles : ProbeTest {
    ContentFiles() { RegisterTypes<Recipe>(); }
};

} // namespace

TEST_F(ContentFiles, ATemplateExtendsOthersWithParamsOverridesAndRemovals) {
    // Both strong and fancy extend base, so base reaches the template below by two ways. In the
    // note, `$$` stands for a plain dollar sign, and `${count}` follows it directly.
    Write("templates/parts", R"(
        entries:
          badge:
            params: {amount: 1}
            children: {Icon: {components: {Probe: {amount: $amount, note: icon}}}}
          base:
            params: {word: plain, count: 2}
            components: {Probe: {note: "${word} for $$${count}", amount: 1}}
            children:
              Badge: {extends: templates/parts/badge, params: {amount: $count}}
              Spare: {}
          strong: {extends: templates/parts/base, components: {Probe: {amount: 9}}}
          fancy: {extends: templates/parts/base, params: {word: fancy}})");
    // The key `Badge/Icon` reaches through an inherited child to that child's own child, and
    // `remove` in place of a mapping takes an inherited child away.
    SceneObject& root = Template(R"(
        extends: [templates/parts/strong, templates/parts/fancy]
        params: {count: 5}
        children:
          Spare: remove
          Badge/Icon: {components: {Probe: {note: mine}}})");

    // The word comes from fancy and the count from the template itself: "${word} for $$${count}"
    // becomes "fancy for ", "$" and "5".
    EXPECT_EQ(root.Require<Probe>().note, "fancy for $5");
    // Fancy is listed after strong and brings base's amount of 1 with it, yet strong's 9 has to
    // stand: a base shared by two parents must not undo what one of them overrides.
    EXPECT_EQ(root.Require<Probe>().amount, 9);
    // The 5 passes through two params: the template sets count, base hands `$count` to the badge
    // as its amount, and Icon reads `$amount`. The badge's default of 1 is thereby replaced.
    EXPECT_EQ(root.Find("Icon")->Require<Probe>().amount, 5);
    EXPECT_EQ(root.Find("Icon")->Require<Probe>().note, "mine");
    EXPECT_EQ(root.Find("Spare"), nullptr);
}

TEST_F(ContentFiles, AssetsAreSharedAndMayReferToOneAnotherInACircle) {
    // What is under shared goes into each entry unless the entry says otherwise: a takes the cost
    // of 3, while b puts 4 in its place.
    Write("resources/recipes", R"(
        shared: {type: Recipe, cost: 3}
        entries:
          a: {next: resources/recipes/b}
          b: {cost: 4, next: resources/recipes/a}
          c: {next: {cost: 7}}
          d: {next: {cost: 7}})");
    // LoadResource takes the path from below the resources folder, whereas references inside a
    // document spell it out from the content root.
    const Ref<Recipe> a = Content::LoadResource<Recipe>("recipes/a");
    EXPECT_EQ(a->cost, 3);
    EXPECT_EQ(a->next->cost, 4);
    // The way round the circle must end at the very asset it began with, not at a second copy of
    // it.
    EXPECT_EQ(a->next->next, a);
    // The entries c and d each write the same recipe inline, without a path. Equal references mean
    // that both got one asset.
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/c")->next, Content::LoadResource<Recipe>("recipes/d")->next);
    // Asking from code for something absent, or for an asset under the wrong type, gives null. A
    // reference inside a document that names nothing is an error instead, as the cases of the next
    // test show.
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/none"), nullptr);
    EXPECT_EQ(Content::LoadResource<Probe>("recipes/a"), nullptr);

    // Unloading ends the asset even while this reference is held, and the reference then tests as
    // false. The next load has to make the asset again from its document.
    Content::Unload(*a);
    EXPECT_FALSE(a);
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/a")->cost, 3);
}

TEST_F(ContentFiles, AMistakeIsNamedWithItsFileLineAndObject) {
    // Each mistake is a whole flow mapping, written on one line so that it can serve as the body
    // of Child. In the case of X two objects bear the name, under A and under B, so the reference
    // is ambiguous; `..` means the parent, Root, which has no Probe.
    const std::pair<const char*, const char*> cases[] = {
        {"{components: {Prove: {}}}", "unknown type 'Prove'"},
        {"{components: {Recipe: {}}}", "a component cannot be of type 'Recipe'"},
        {"{components: {Probe: {amuont: 1}}}", "no field 'amuont'"},
        {"{components: {Probe: {amount: 1.5}}}", "whole number"},
        {"{components: {Probe: {other: Nobody}}}", "no object 'Nobody'"},
        {"{components: {Probe: {other: ..}}}", "has no Probe"},
        {"{components: {Probe: {other: X}}, children: {A: {children: {X: }}, B: {children: {X: }}}}", "could be"},
        {"{components: {Probe: {other: templates/none}}}", "there is no 'templates/none'"},
        {"{components: {Probe: {other: templates/../../secret}}}", "leaves the content folder"},
        {"{components: {Probe: {event: {call: Fly}}}}", "no operation 'Fly'"},
        {"{components: {Probe: {event: {call: Add}}}}", "needs its arguments"},
        {"{position: [1, .nan, 2]}", "expected a number"},
        {"{tag: Hero}", "unknown tag"},
        {"{colour: red}", "unknown key 'colour'"},
        {"{children: {Typo/Deep: {}}}", "no inherited object 'Typo'"},
    };
    for (const auto& [mistake, problem] : cases) {
        Write("templates/broken", std::string("name: Root\nchildren:\n  Child: ") + mistake);
        EXPECT_THAT([] { Content::Load<SceneObject>("templates/broken"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("content/templates/broken.yaml:3:"), HasSubstr(problem),
                                                      HasSubstr("Root/Child"))));
    }
}

TEST_F(ContentFiles, AnEmptyPathToExtendIsRefusedWhereItIsWritten) {
    // The empty path is tried alone and as the second item of a list. In the list, templates/plain
    // exists, so the empty item is the sole thing to complain about.
    for (const char* extends : {"\"\"", "[templates/plain, \"\"]"}) {
        Write("templates/plain", "components: {Probe: {}}");
        Write("templates/broken", std::string("name: Root\nchildren:\n  Child: {extends: ") + extends + "}");
        EXPECT_THAT([] { Content::Load<SceneObject>("templates/broken"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/templates/broken.yaml:3:"),
                              HasSubstr("'extends' names a document by its path, and this path is empty"))))
            << extends;
    }
}

TEST_F(ContentFiles, AChildNamedLikeAStepOfAPathIsRefused) {
    // A name may hold a slash to reach a deeper child, so each step between slashes is judged:
    // "Panel/." ends in a step that means the object itself, and "Panel//Title" has an empty one
    // in the middle.
    for (const char* name : {"\".\"", "\"..\"", "Panel/.", "\"Panel//Title\""}) {
        Write("templates/broken", fmt::format("name: Root\nchildren:\n  Panel: {{}}\n  {}: {{}}", name));
        EXPECT_THAT([] { Content::Load<SceneObject>("templates/broken"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/templates/broken.yaml:4:"), HasSubstr("cannot name a child"))))
            << name;
    }
}

TEST_F(ContentFiles, AnEmptyPlaceInAListOfReferencesIsRefusedWhereItIsWritten) {
    // Both ways of writing a list can leave a gap: two commas with nothing between them, or a dash
    // with nothing after it. For the second only the file is checked, not the line.
    const std::pair<const char*, const char*> cases[] = {
        {"sides: [catalogue/plain, , catalogue/plain]", "dish0.yaml:3:"},
        {"sides:\n  - catalogue/plain\n  -\n", "dish1.yaml:"},
    };
    Write("catalogue/plain", "type: Recipe\ncost: 1");
    for (int i = 0; const auto& [sides, place] : cases) {
        // The index becomes part of the file name, and the expected places name dish0 and dish1,
        // so the order of the cases matters.
        const std::string path = fmt::format("catalogue/dish{}", i++);
        Write(path, std::string("type: Recipe\ncost: 2\n") + sides);
        EXPECT_THAT([&] { Content::Load<Recipe>(path); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr("this place of the list is empty"))));
    }
}

TEST_F(ContentFiles, AParamWithASlipInItsNameIsNamedWhereItIsWrittenWithThePlaceThatAsks) {
    Write("templates/parts/figure", "params: {size: 1}\ncomponents: {Probe: {amount: $trim, note: $size}}");
    Write("templates/parts/colour", "params:\n  trmi: 3");
    // The slip may sit in a sibling base (trmi) or in the child that extends the figure (Trim,
    // wrong only in its capital). Either way the line of the misspelt name is blamed, and the line
    // that wanted trim is added as the trace.
    const std::pair<const char*, const char*> cases[] = {
        {"extends: [templates/parts/figure, templates/parts/colour]", "content/templates/parts/colour.yaml:2:"},
        {"children:\n  Figure:\n    extends: templates/parts/figure\n    params: {Trim: 3}",
         "content/templates/broken.yaml:4:"},
    };
    for (const auto& [yaml, place] : cases) {
        Write("templates/broken", yaml);
        EXPECT_THAT(
            [] { Content::Load<SceneObject>("templates/broken"); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr("is it 'trim'?"),
                                              HasSubstr("asked for at content/templates/parts/figure.yaml:2"))));
    }
    // With no name near it, what lacks the param is blamed, and the place that asks is the trace.
    Write("templates/broken", "extends: templates/parts/figure");
    EXPECT_THAT([] { Content::Load<SceneObject>("templates/broken"); },
                ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("content/templates/broken.yaml:1: templates/broken gives no value for the param "
                                    "'trim'"),
                          HasSubstr("asked for at content/templates/parts/figure.yaml:2"))));
}

/// A set's entries share what is written once; a slip in one entry is that entry's, at its line.
TEST_F(ContentFiles, AParamThatAnEntryLacksOrThatNothingUsesIsBlamedOnThatEntry) {
    Write("catalogue/recipes", R"(shared:
  type: Recipe
  params: {rarity: 1}
  cost: "${price}${rarity}"
entries:
  plain: {params: {price: 1}}
  lacking: {params: {prize: 1}}
  unnamed: {params: {}}
  slipped: {params: {price: 1, rarty: 2}}
  stray: {params: {price: 1, zzz: 2}})");
    // The two params are joined as text and then read as a number: "1" and "1" give 11, not 2.
    // That this entry loads at all shows that slips in its sibling entries do not spoil it.
    EXPECT_EQ(Content::Load<Recipe>("catalogue/recipes/plain").cost, 11);
    // A misspelt name that resembles a param in use is answered with a suggestion, as prize is
    // with price. The name zzz resembles none, and where no name was given at all, the entry
    // itself is blamed for the missing value.
    const std::pair<const char*, const char*> cases[] = {
        {"lacking", "recipes.yaml:7: the param 'prize' is used by nothing; is it 'price'?\n  asked for at "
                    "content/catalogue/recipes.yaml:4"},
        {"unnamed", "recipes.yaml:8: catalogue/recipes/unnamed gives no value for the param 'price'\n  asked for at "
                    "content/catalogue/recipes.yaml:4"},
        {"slipped", "recipes.yaml:9: the param 'rarty' is used by nothing; is it 'rarity'?"},
        {"stray", "recipes.yaml:10: the param 'zzz' is used by nothing"},
    };
    for (const auto& [entry, problem] : cases)
        EXPECT_THAT([entry] { Content::Load<Recipe>(std::string("catalogue/recipes/") + entry); },
                    ThrowsMessage<ContentError>(HasSubstr(problem)))
            << entry;
}

/// So that a value which follows from another is written once.
TEST_F(ContentFiles, AParamInATextMayBeWorkedIntoANumber) {
    // With a width of 14, a whole result is written without a decimal point, 14 / 2 as "7", and
    // others keep their fraction, 14 / 4 as "3.5". The minus before `${width / 4}` is plain text,
    // and one text may hold several pieces, as "14x7" does.
    const std::pair<const char*, const char*> worked[] = {
        {"${width / 2}", "7"}, {"-${width / 4}", "-3.5"}, {"${ width * 3 }", "42"},
        {"${width+1}", "15"},  {"${width - 20}", "-6"},   {"${width}x${width * 0.5}", "14x7"},
    };
    // Each case in a file of its own, since a document once loaded is kept.
    int file = 0;
    // The counter is captured by reference and carries on through both loops below, so no path is
    // used twice in this test.
    const auto write = [&file](const std::string& yaml) {
        const std::string path = fmt::format("templates/worked{}", ++file);
        Write(path, yaml);
        return path;
    };
    for (const auto& [text, made] : worked) {
        const std::string path =
            write(fmt::format("params: {{width: 14}}\ncomponents: {{Probe: {{note: \"{}\"}}}}", text));
        EXPECT_EQ(Content::Load<SceneObject>(path).Require<Probe>().note, made) << text;
    }

    // One operator and one number may follow the param, so `%` and the word two turn the whole
    // piece into something that is not a param. The product 1e308 * 10 is beyond what a double can
    // hold and is refused rather than written as infinity.
    const std::pair<const char*, const char*> refused[] = {
        {"width: 14, note: '${width % 2}'", ".yaml:1: '${width % 2}' is not a param"},
        {"width: 14, note: '${width / 0}'", ".yaml:1: '${width / 0}' divides by 0"},
        {"width: 14, note: '${width / two}'", "'${width / two}' is not a param"},
        {"width: wide, note: '${width / 2}'",
         ".yaml:1: '${width / 2}' works out a number, and the param 'width' holds 'wide'\n  asked for at "
         "content/templates/worked"},
        {"width: 1e308, note: '${width * 10}'", "holds '1e308', which makes it too large"},
        {"width: [1, 2], note: '${width * 2}'", "the param 'width' holds no single value"},
    };
    for (const auto& [params, problem] : refused) {
        const std::string path = write(fmt::format("params: {{{}}}\ncomponents: {{Probe: {{note: $note}}}}", params));
        EXPECT_THAT([&path] { Content::Load<SceneObject>(path); }, ThrowsMessage<ContentError>(HasSubstr(problem)))
            << params;
    }
}

/// What a set's shared part declares, its entries take, though some use none of it. A document that declares a param
/// that nothing in its file uses any more takes nothing, and a value given for it is a value lost.
TEST_F(ContentFiles, AParamThatABaseDeclaresButNoLongerUsesIsRefusedWhereItIsGiven) {
    // Bare uses no world itself, but it takes the param from the shared part, and tall in the same
    // file uses it. Giving world to bare is therefore accepted.
    Write("templates/parts/dressings", R"(shared: {abstract: true, params: {world: tower}}
entries:
  bare: {}
  tall: {components: {Probe: {note: $world}}})");
    Write("templates/dressed", "extends: templates/parts/dressings/bare\nparams: {world: moon}");
    EXPECT_NO_THROW(Content::Load<SceneObject>("templates/dressed"));

    Write("templates/parts/blow", "abstract: true\nparams: {size: 1}\ncomponents: {Probe: {amount: 1}}");
    // Here blow declares size and its whole file makes no use of it, so the 2 would have no
    // effect. The message points both at the value given and at the idle declaration.
    Write("templates/broken", "extends: templates/parts/blow\nparams: {size: 2}");
    EXPECT_THAT(
        [] { Content::Load<SceneObject>("templates/broken"); },
        ThrowsMessage<ContentError>(HasSubstr("broken.yaml:2: the param 'size' is used by nothing\n  declared at "
                                              "content/templates/parts/blow.yaml:2, where nothing uses it")));
}

TEST_F(ContentFiles, APathMadeOfAParamThatNamesNothingIsBlamedOnTheParamsValue) {
    Write("templates/parts/round", "components: {Probe: {amount: 1}}");
    Write("templates/parts/shaped", "params: {shape: round}\nextends: \"templates/parts/${shape}\"");
    Write("templates/broken", "children:\n  Ball: {extends: templates/parts/shaped}\n  Box:\n"
                              "    extends: templates/parts/shaped\n    params: {shape: rund}");
    EXPECT_THAT([] { Content::Load<SceneObject>("templates/broken"); },
                ThrowsMessage<ContentError>(AllOf(
                    HasSubstr("content/templates/broken.yaml:5: there is no 'templates/parts/rund', which the param "
                              "'shape' makes"),
                    HasSubstr("asked for at content/templates/parts/shaped.yaml:2"))));
}

TEST_F(ContentFiles, DocumentsThatNeverEndAreErrors) {
    // Five ways of having no end: a template extending itself, a child extending the template
    // around it, an alias inside its own anchor, a param defined by itself, and a list left open.
    // The line differs between them, so the check stops at the file name.
    for (const char* yaml : {"extends: templates/loop", "children: {A: {extends: templates/loop}}", "a: &a [*a]",
                             "{params: {a: $a}, name: $a}", "children: [unclosed"}) {
        Write("templates/loop", yaml);
        EXPECT_THAT([] { Content::Load<SceneObject>("templates/loop"); },
                    ThrowsMessage<ContentError>(HasSubstr("content/templates/loop.yaml:")));
    }
}

/// Only a base asked for again from within its own expansion is a loop; objects of one branch may share a base.
TEST_F(ContentFiles, ATemplateMayBeUsedTwiceOnABranchButNotInsideItself) {
    Write("templates/parts/t", "components: {Probe: {amount: 4}}\nchildren: {Leaf: {}}");
    Write("templates/parts/u", "children: {Back: {extends: templates/parts/v}}");
    Write("templates/parts/v", "children: {Forth: {extends: templates/parts/u}}");
    Write("templates/parts/w", "children: {Again: {extends: templates/parts/w}}");
    // A null second member means that the document must load. The last case extends
    // templates/branch4, which is the path it will itself be written to as the case with index 4,
    // so moving it within the table would break the circle.
    const std::pair<const char*, const char*> cases[] = {
        {"children: {B: {extends: templates/parts/t, children: {C: {extends: templates/parts/t}}}}", nullptr},
        {"children:\n  B:\n    extends: templates/parts/t\n    children:\n      C:\n        extends: "
         "templates/parts/t\n"
         "        children: {D: {extends: templates/parts/t}}",
         nullptr},
        {"children: {A: {extends: templates/parts/w}}", "'Again' contains itself: it extends 'templates/parts/w'"},
        {"children: {A: {extends: templates/parts/u}}", "'Back' contains itself: it extends 'templates/parts/v'"},
        {"children: {A: {extends: templates/branch4}}", "'A' contains itself: it extends 'templates/branch4'"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [yaml, loop] = cases[i];
        SCOPED_TRACE(yaml);
        const std::string path = fmt::format("templates/branch{}", i);
        Write(path, yaml);
        if (loop) {
            // The place is checked loosely because a loop may be found in one of the parts instead
            // of in the document that was loaded.
            EXPECT_THAT([&] { Content::Load<SceneObject>(path); },
                        ThrowsMessage<ContentError>(AllOf(HasSubstr("content/templates/"), HasSubstr(loop))));
            continue;
        }
        // C stands on a branch whose parent B already extends the same template. It must still get
        // the full template for itself, with the amount of 4 and a Leaf of its own.
        SceneObject& inner = *Content::Load<SceneObject>(path).Find("C");
        EXPECT_EQ(inner.Require<Probe>().amount, 4);
        EXPECT_NE(inner.Find("Leaf"), nullptr);
    }
}

TEST_F(ContentFiles, APathOutOfTheFolderIsNamedWhereItIsWritten) {
    for (const char* path : {"/etc/passwd", "words/../../../secret"}) {
        Write("resources/recipes", std::string("entries:\n  a: {type: Recipe, cost: 1, words: ") + path + "}");
        EXPECT_THAT([] { Content::LoadResource<Recipe>("recipes/a"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("content/resources/recipes.yaml:2:"),
                                                      HasSubstr("leaves the content folder"),
                                                      HasSubstr("resources/recipes/a"))));
    }
}

/// Each would take minutes or gigabytes to expand in full; each is refused as soon as it passes its bound.
TEST_F(ContentFiles, DocumentsThatGrowBeyondTheirBoundsAreRefusedWithWhatTheBoundIs) {
    // Joins the texts of level(0) up to level(count - 1), so that a document of many similar lines
    // can be described by one of them.
    const auto levels = [](int count, const std::function<std::string(int)>& level) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += level(i);
        return text;
    };
    struct Case {
        std::string name, yaml;
        std::map<std::string, std::string> others; ///< More templates, by path.
        std::string place, problem;
    };
    // Level 0 holds ten values and each later level names the one before it ten times, so l4
    // already stands for 100000 values and l9 for ten thousand million, out of a few hundred bytes
    // of text.
    const std::string nineLevelsOfTenAliases = levels(10, [](int i) {
        return i == 0 ? "junk:\n  l0: &l0 [a, a, a, a, a, a, a, a, a, a]\n"
                      : fmt::format("  l{}: &l{} [{}]\n", i, i,
                                    fmt::format("*l{0}, *l{0}, *l{0}, *l{0}, *l{0}, "
                                                "*l{0}, *l{0}, *l{0}, *l{0}, *l{0}",
                                                i - 1));
    });
    // Each of t0 to t6 has ten children made from the next template, which would come to ten
    // million objects at t7. No single file is large, so the bound must count what the expanded
    // template holds.
    std::map<std::string, std::string> tenChildrenEach;
    for (int i = 0; i < 7; ++i)
        tenChildrenEach[fmt::format("templates/bomb/t{}", i)] =
            "children: {" +
            levels(10,
                   [&](int k) {
                       return fmt::format("{}C{}: {{extends: templates/bomb/t{}}}", k == 0 ? "" : ", ", k, i + 1);
                   }) +
            "}";
    tenChildrenEach["templates/bomb/t7"] = "position: 0";
    // Each template nests one child made from the next, 70 deep against a bound of 64. No template
    // comes twice, so the check for loops cannot catch this one.
    std::map<std::string, std::string> chainOf70;
    for (int i = 0; i < 70; ++i)
        chainOf70[fmt::format("templates/bomb/c{}", i)] =
            fmt::format("children: {{Next: {{extends: templates/bomb/c{}}}}}", i + 1);
    // The last link extends nothing, which gives c69 a document to find and makes the chain long
    // but finite.
    chainOf70["templates/bomb/c70"] = "position: 0";

    // In texts each param is the one before it written twice: p0 has 2 characters, p15 has 65536
    // and p16 has 131072, past the bound long before p39. Lists doubles its values in the same
    // manner. The place "bomb/c6" is a prefix that fits c60 to c69 as well.
    const Case cases[] = {
        {"aliases", "name: Root\n" + nineLevelsOfTenAliases, {}, "broken.yaml:", "more than 100000 values"},
        {"keys",
         "name: Root\njunk:\n" + levels(100'000, [](int i) { return fmt::format("  key{}: {}\n", i, i); }),
         {},
         "broken.yaml:",
         "more than 100000 values"},
        {"texts",
         "params: {" +
             levels(40,
                    [](int i) {
                        return i == 0 ? "p0: ab" : fmt::format(", p{}: \"${{p{}}}${{p{}}}\"", i, i - 1, i - 1);
                    }) +
             "}\nname: $p39",
         {},
         "broken.yaml:1:",
         "longer than 100000 characters"},
        {"lists",
         "params: {" +
             levels(40,
                    [](int i) { return i == 0 ? "p0: [a]" : fmt::format(", p{}: [$p{}, $p{}]", i, i - 1, i - 1); }) +
             "}\ncomponents: {Probe: {note: $p39}}",
         {},
         "broken.yaml:1:",
         "holds more than 100000 values"},
        {"children", "children: {Bomb: {extends: templates/bomb/t0}}", tenChildrenEach, "bomb/t",
         "the template holds more than 200000 values"},
        {"chain", "children: {Chain: {extends: templates/bomb/c0}}", chainOf70, "bomb/c6",
         "objects are nested more than 64 deep"},
        {"nesting",
         "junk: " + std::string(5000, '[') + std::string(5000, ']'),
         {},
         "broken.yaml:1:",
         "nested more than 100 levels deep"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Restart();
        // The templates that a case leans on must be there before its main document is loaded, or
        // the error would be about a missing file.
        for (const auto& [path, yaml] : test.others)
            Write(path, yaml);
        Write("templates/broken", test.yaml);
        EXPECT_THAT(
            [] { Content::Load<SceneObject>("templates/broken"); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("content/templates/" + test.place), HasSubstr(test.problem))));
    }
}

/// A file is refused before it is read whole, as it stands or through a link.
TEST_F(ContentFiles, AFileTooLargeToReadInAMomentIsRefusedWithItsName) {
    const TemporaryFolder folder;
    const std::filesystem::path root = folder.Path();
    std::filesystem::create_directories(root / "sprites");
    // One byte more than the 8388608 that the message gives as the bound, so the test sits right
    // at the edge.
    const std::uintmax_t tooLarge = 8 * 1024 * 1024 + 1;
    std::ofstream(root / "huge.txt") << "#";
    // Stretches the file to its size without the test having to write eight megabytes.
    std::filesystem::resize_file(root / "huge.txt", tooLarge);
    // A link is itself tiny, so the size has to be that of its target. The error must still name
    // the path that was asked for, the link's.
    std::filesystem::create_symlink(root / "huge.txt", root / "sprites/linked.svg");
    std::ofstream(root / "small.txt") << "OK = Fine";
    ContentFolder files;
    files.SetRoot(root);
    EXPECT_EQ(files.ReadFile("small.txt"), "OK = Fine");
    for (const char* file : {"huge.txt", "sprites/linked.svg"})
        EXPECT_THAT([&] { files.ReadFile(file); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(fmt::format("content/{}:1:", file)), HasSubstr("larger than 8388608 bytes"))));
}

/// What would never end, or leads nowhere, is named as what it is rather than taken for a file that is missing.
TEST_F(ContentFiles, AContentFileThatIsNotARegularFileIsNamedAsSuch) {
    const TemporaryFolder folder;
    const std::filesystem::path root = folder.Path();
    std::filesystem::create_directories(root / "catalogue");
    // Opening a pipe for reading normally waits until someone opens it for writing, so a plain
    // read here could hang the test. /dev/zero would open at once but never run out of bytes, and
    // the third link leads back to itself.
    ASSERT_EQ(mkfifo((root / "catalogue/pipe.yaml").c_str(), S_IRUSR | S_IWUSR), 0);
    std::filesystem::create_symlink("/dev/zero", root / "catalogue/zero.yaml");
    std::filesystem::create_symlink(root / "catalogue/loop.yaml", root / "catalogue/loop.yaml");
    ContentFolder files;
    files.SetRoot(root);
    // A file that is simply absent gives an empty optional and no error, which is what sets it
    // apart from the three below.
    EXPECT_EQ(files.ReadFile("catalogue/missing.yaml"), std::nullopt);
    for (const char* file : {"catalogue/pipe.yaml", "catalogue/zero.yaml", "catalogue/loop.yaml"}) {
        EXPECT_THAT([&] { files.ReadFile(file); },
                    ThrowsMessage<ContentError>(HasSubstr(fmt::format("content/{}:1: is not a regular file", file))));
        EXPECT_THAT([&] { files.List("catalogue"); }, ThrowsMessage<ContentError>(HasSubstr("is not a regular file")));
        // Listing fails as long as one such file is left, whichever it is. Taking away those
        // already tried makes the last round depend on the looping link alone. For a link, remove
        // deletes the link and not its target.
        std::filesystem::remove(root / file);
    }
}

TEST_F(ContentFiles, ASetEntryThatNoPathCouldNameIsRefusedWhereItIsWritten) {
    // A slash would split the name into two steps of a path, and an empty name leaves no step at
    // all. The entry asked for, fine, is in order itself, so one unusable name is enough to have
    // the whole set refused.
    for (const char* name : {"'up/down'", "''"}) {
        Content::Overlay("catalogue/parts.yaml",
                         fmt::format("entries:\n  fine: {{cost: 1}}\n  {}: {{cost: 2}}\n", name));
        EXPECT_THAT([] { Content::Load<Recipe>("catalogue/parts/fine"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr("content/catalogue/parts.yaml:3"), HasSubstr("cannot be referred to"))));
    }
}

TEST_F(ContentFiles, AFolderThatCannotBeListedIsNamedWithTheSystemsReason) {
    // Folders nested deeper than a path can name, which the system refuses to open by their path.
    const TemporaryFolder folder;
    // Each name stays within the usual limit of 255 bytes for one name, so it is the length of the
    // whole path that fails.
    const std::string name(200, 'd');
    std::vector<int> levels{open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY)};
    // Each level adds 201 characters, the name and a slash. With a PATH_MAX of 4096 and a base of
    // 20 characters, 20 levels make 4040, which still fits, so one more is made and the path
    // reaches 4241. Working from the parent's descriptor avoids ever passing the long path to the
    // system.
    while (folder.Path().native().size() + (levels.size() - 1) * (name.size() + 1) <= PATH_MAX) {
        ASSERT_EQ(mkdirat(levels.back(), name.c_str(), S_IRWXU), 0);
        levels.push_back(openat(levels.back(), name.c_str(), O_RDONLY | O_DIRECTORY));
    }
    ContentFolder files;
    files.SetRoot(folder.Path());
    // The deep folders lie beside templates, not inside it, so the error also shows that listing
    // looks through the whole root.
    EXPECT_THAT([&] { files.List("templates"); },
                ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("content/" + name + "/"), HasSubstr(": cannot be listed: File name too long"))));
    // Goes from the deepest level up, because a folder must be empty to be removed, and again by
    // descriptor, because the lowest ones cannot be reached by path. Level 0 is the temporary
    // folder itself, which is left to its owner and just closed.
    for (std::size_t level = levels.size() - 1; level > 0; --level) {
        close(levels[level]);
        unlinkat(levels[level - 1], name.c_str(), AT_REMOVEDIR);
    }
    close(levels.front());
}
