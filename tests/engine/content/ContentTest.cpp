#include "../scene/Probe.h"
#include "engine/content/Asset.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Recipe final : Asset {
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Required("cost", &Recipe::cost).Field("next", &Recipe::next).Field("product", &Recipe::product);
    }

    int cost = 0;
    Ref<Recipe> next;
    Ref<Probe> product;
};

struct ContentFiles : ProbeTest {
    ContentFiles() { RegisterTypes<Recipe>(); }
};

} // namespace

TEST_F(ContentFiles, ATemplateExtendsOthersWithParamsOverridesAndRemovals) {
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
    SceneObject& root = Template(R"(
        extends: [templates/parts/strong, templates/parts/fancy]
        params: {count: 5}
        children:
          Spare: remove
          Badge/Icon: {components: {Probe: {note: mine}}})");

    EXPECT_EQ(root.Require<Probe>().note, "fancy for $5");
    EXPECT_EQ(root.Require<Probe>().amount, 9);
    EXPECT_EQ(root.Find("Icon")->Require<Probe>().amount, 5);
    EXPECT_EQ(root.Find("Icon")->Require<Probe>().note, "mine");
    EXPECT_EQ(root.Find("Spare"), nullptr);
}

TEST_F(ContentFiles, AssetsAreSharedAndMayReferToOneAnotherInACircle) {
    Write("resources/recipes", R"(
        shared: {type: Recipe, cost: 3}
        entries:
          a: {next: resources/recipes/b}
          b: {cost: 4, next: resources/recipes/a}
          c: {next: {cost: 7}}
          d: {next: {cost: 7}})");
    const Ref<Recipe> a = Content::LoadResource<Recipe>("recipes/a");
    EXPECT_EQ(a->cost, 3);
    EXPECT_EQ(a->next->cost, 4);
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/c")->next, Content::LoadResource<Recipe>("recipes/d")->next);
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/none"), nullptr);
    EXPECT_EQ(Content::LoadResource<Probe>("recipes/a"), nullptr);

    Content::Unload(*a);
    EXPECT_FALSE(a);
    EXPECT_EQ(Content::LoadResource<Recipe>("recipes/a")->cost, 3);
}

TEST_F(ContentFiles, AMistakeIsNamedWithItsFileLineAndObject) {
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

TEST_F(ContentFiles, DocumentsThatNeverEndAreErrors) {
    for (const char* yaml : {"extends: templates/loop", "children: {A: {extends: templates/loop}}", "a: &a [*a]",
                             "{params: {a: $a}, name: $a}", "children: [unclosed"}) {
        Write("templates/loop", yaml);
        EXPECT_THAT([] { Content::Load<SceneObject>("templates/loop"); },
                    ThrowsMessage<ContentError>(HasSubstr("content/templates/loop.yaml:")));
    }
}
