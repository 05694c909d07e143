/*
 * Builds two scenes in code: a screen of shapes and controls at fixed places, and a grid with one
 * cell for each icon name. Both make the same camera, then hang their interface under a canvas
 * root with a few small helpers. Many boxes and colours come from the uitest constants in the
 * header, so a change there moves the scene and the expected pixels together. In the first scene a
 * tap on the button reaches a controller on the canvas object, which updates the counter text and
 * the indicator.
 */
#include "app/TestScenes.h"

#include <string>

#include "engine/backend/sdl/ShapeRaster.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/World.h"

namespace tovani {
namespace {

using namespace engine;
using uitest::Box;

// A UI object whose top-left corner and size are given in top-left canvas
// coordinates of its (full-screen) parent.
GameObject* Place(const std::string& name, GameObject* parent, Box b) {
    GameObject* g = GameObject::CreateUI(name, parent);
    // The anchor {0, 1} is the parent's top-left corner and y grows upwards from it, hence the
    // minus sign: the red panel at 60, 200 gets the offset (60, -200).
    g->transform()->Anchor({0, 1}, {b.x, -b.y}, {b.w, b.h});
    return g;
}

Image* AddImage(GameObject* g, unsigned rgb, SpritePtr sprite = nullptr) {
    auto* img = g->AddComponent<Image>();
    img->color = Color::Hex(rgb);
    img->sprite = std::move(sprite);
    return img;
}

// The text gets a child object of its own, stretched over the parent, so `align` places it within
// the parent's whole box.
Text* AddLabel(GameObject* parent, const std::string& text, int size, Color color = Color::white(),
               TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* g = GameObject::CreateUI("Label", parent);
    g->transform()->Stretch();
    auto* t = g->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    return t;
}

// Counts taps on the button and quits on the back key.
class UITestController : public Component {
  public:
    // BuildUITest sets both references after it adds the controller, since their objects are made
    // later.
    Ref<Text> counterText;
    Ref<Image> indicator;
    int taps = 0;

    // The count goes up even if a reference gives null. The indicator takes its "on" colour at the
    // first tap and nothing here sets it back.
    void OnTapButton() {
        ++taps;
        if (Text* t = counterText.get()) t->text = "Taps: " + std::to_string(taps);
        if (Image* i = indicator.get()) i->color = Color::Hex(uitest::kIndicatorOn);
    }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
};

GameObject* MakeCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    // Half the height of the view in world units: 10 units cover the 1920 canvas rows, so one unit
    // is 192 canvas pixels.
    c->orthographicSize = 5;
    c->backgroundColor = Color::Hex(uitest::kBackground);
    return cam;
}

}  // namespace

void BuildUITest(Scene&) {
    MakeCamera();

    // World objects under the canvas, bottom left of the screen.
    GameObject* sprite = GameObject::Create("WorldSprite");
    // With 192 pixels to a unit this lands at x = 540 - 1.5 * 192 = 252 and y = 960 + 4.4 * 192 =
    // 1805 (rounded), the kWorldSpriteX and kWorldSpriteY of the header. Move them together. The
    // icon row ends at y 1690, so the canvas leaves this strip free.
    sprite->transform()->SetPosition({-1.5f, -4.4f, 0});
    auto* sr = sprite->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::MakeCircle();
    sr->size = {0.6f, 0.6f};
    sr->color = Color::Hex(uitest::kWorldSprite);
    GameObject* ring = GameObject::Create("WorldRing");
    ring->transform()->SetPosition({-0.5f, -4.4f, 0});
    auto* rr = ring->AddComponent<SpriteRenderer>();
    rr->sprite = Sprite::MakeRing(0.25f);
    rr->size = {0.6f, 0.6f};
    rr->color = Color::white();
    GameObject* line = GameObject::Create("WorldLine");
    auto* lr = line->AddComponent<LineRenderer>();
    lr->points = {{0.2f, -4.6f, 0}, {1.0f, -4.2f, 0}, {1.8f, -4.6f, 0}, {2.6f, -4.2f, 0}};
    lr->width = 0.08f;
    lr->color = Color::Hex(0xe0e0f0);

    GameObject* canvas = Canvas::CreateRoot("UITestCanvas");
    auto* controller = canvas->AddComponent<UITestController>();

    GameObject* title = Place("Title", canvas, {40, 40, 1000, 110});
    auto* tt = title->AddComponent<Text>();
    tt->text = "Front-end test";
    tt->fontSize = 72;
    tt->bold = true;

    AddImage(Place("RedPanel", canvas, uitest::kRedPanel), uitest::kRed, Sprite::Rounded(30));
    AddImage(Place("GreenCircle", canvas, uitest::kGreenCircle), uitest::kGreen,
             Sprite::MakeCircle());
    Image* radial = AddImage(Place("RadialFill", canvas, uitest::kRadial), uitest::kYellow,
                             Sprite::MakeCircle());
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    // Origin 2 is the top. Three quarters clockwise from there leave the top-left quarter empty, x
    // 700 to 820 and y 180 to 300.
    radial->fillOrigin = 2;
    radial->fillClockwise = true;
    radial->fillAmount = 0.75f;

    // Back and fill share one box. The fill covers the left half, x 60 to 540, and the back stays
    // visible from there to 1020.
    AddImage(Place("FillBarBack", canvas, uitest::kFillBar), uitest::kBarBack, Sprite::Rounded(30));
    Image* bar =
        AddImage(Place("FillBar", canvas, uitest::kFillBar), uitest::kBlue, Sprite::Rounded(30));
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.5f;

    GameObject* button = Place("TapButton", canvas, uitest::kTapButton);
    Image* buttonImage = AddImage(button, uitest::kButton, Sprite::Rounded(28));
    auto* b = button->AddComponent<Button>();
    b->targetGraphic = buttonImage;
    // The lambda holds a plain pointer, so the controller must live as long as the button can be
    // clicked. It sits on the canvas, the button's parent.
    b->onClick.AddListener([controller] { controller->OnTapButton(); });
    AddLabel(button, "Tap me", 56);

    GameObject* counter = Place("CounterText", canvas, {540, 580, 320, 140});
    auto* ct = counter->AddComponent<Text>();
    ct->text = "Taps: 0";
    ct->fontSize = 56;
    ct->alignment = TextAnchor::MiddleLeft;
    controller->counterText = ct;
    controller->indicator = AddImage(Place("Indicator", canvas, uitest::kIndicator),
                                     uitest::kIndicatorOff, Sprite::MakeCircle());

    // Uses the tap button's colour and sprite, so a difference between the two backgrounds comes
    // from the disabled state.
    GameObject* disabled = Place("DisabledButton", canvas, {60, 760, 440, 120});
    Image* di = AddImage(disabled, uitest::kButton, Sprite::Rounded(28));
    auto* db = disabled->AddComponent<Button>();
    db->targetGraphic = di;
    db->SetInteractable(false);
    AddLabel(disabled, "Disabled", 48);

    GameObject* toggle = Place("CheckToggle", canvas, {560, 760, 120, 120});
    Image* tb = AddImage(toggle, 0xe8e8e8, Sprite::Rounded(20));
    auto* tg = toggle->AddComponent<Toggle>();
    tg->targetGraphic = tb;
    GameObject* mark = GameObject::CreateUI("Checkmark", toggle);
    // An inset of 12 on each side leaves a 96 by 96 mark in the 120 by 120 box.
    mark->transform()->Stretch(12, 12, 12, 12);
    tg->graphic = AddImage(mark, 0x20a050, Sprite::MakeIcon("check"));

    GameObject* fit = Place("FitText", canvas, {720, 760, 300, 120});
    auto* ft = fit->AddComponent<Text>();
    ft->text = "Best fit text in a box";
    // No fontSize is set here: the size is to be fitted to the 300 by 120 box, between 10 and 90.
    ft->resizeTextForBestFit = true;
    ft->resizeTextMinSize = 10;
    ft->resizeTextMaxSize = 90;
    ft->color = Color::Hex(0xf0e0a0);

    GameObject* slider = Place("Slider", canvas, {60, 920, 960, 50});
    AddImage(slider, uitest::kBarBack, Sprite::Rounded(25));
    auto* sl = slider->AddComponent<Slider>();
    GameObject* sfill = GameObject::CreateUI("Fill", slider);
    AddImage(sfill, uitest::kBlue, Sprite::Rounded(25));
    GameObject* handle = GameObject::CreateUI("Handle", slider);
    handle->transform()->sizeDelta = {70, 20};
    Image* hi = AddImage(handle, 0xffffff, Sprite::MakeCircle());
    // Keeps the knob round even when the handle's rectangle is not square.
    hi->preserveAspect = true;
    sl->fillRect = sfill;
    sl->handleRect = handle;
    sl->targetGraphic = hi;
    sl->SetValueWithoutNotify(0.3f);

    GameObject* field = Place("NameField", canvas, {60, 1010, 960, 100});
    Image* fi = AddImage(field, 0xf4f4f4, Sprite::Rounded(16));
    auto* inf = field->AddComponent<InputField>();
    inf->targetGraphic = fi;
    Text* fieldText = AddLabel(field, "", 48, Color::Hex(0x202020), TextAnchor::MiddleLeft);
    // AddLabel names each of its objects "Label"; new names tell the field's two texts apart.
    fieldText->gameObject()->name = "Text";
    fieldText->transform()->Stretch(24, 0, 24, 0);
    Text* placeholder =
        AddLabel(field, "Type a name", 48, Color::Hex(0x909090), TextAnchor::MiddleLeft);
    placeholder->gameObject()->name = "Placeholder";
    // The same inset as the typed text, so both start at the same place.
    placeholder->transform()->Stretch(24, 0, 24, 0);
    inf->textComponent = fieldText;
    inf->placeholder = placeholder;

    GameObject* scroll = Place("ScrollView", canvas, uitest::kScrollView);
    AddImage(scroll, uitest::kScrollBack);
    scroll->AddComponent<RectMask2D>();
    auto* sc = scroll->AddComponent<ScrollRect>();
    sc->horizontal = false;
    GameObject* content = GameObject::CreateUI("Content", scroll);
    Transform* ctf = content->transform();
    // Anchored along the top edge with the pivot at the top, the content grows downwards, and
    // offset 0 shows the first row. The zero width in sizeDelta means as wide as the parent.
    ctf->anchorMin = {0, 1};
    ctf->anchorMax = {1, 1};
    ctf->pivot = {0.5f, 1};
    ctf->anchoredPosition = {0, 0};
    // 12 rows of 100 and 11 gaps of 10 make 1310, against a view 420 high, so 890 is left to
    // scroll. At rest rows 1 to 3 show whole and row 4, from 330 to 430, loses its last 10 to the
    // mask.
    ctf->sizeDelta = {
        0, uitest::kRows * uitest::kRowHeight + (uitest::kRows - 1) * uitest::kRowSpacing};
    auto* vl = content->AddComponent<VerticalLayoutGroup>();
    vl->spacing = uitest::kRowSpacing;
    vl->childControlWidth = true;
    // Row heights are left alone, so each row must set its own height in sizeDelta below; the
    // total above counts on it.
    vl->childControlHeight = false;
    vl->childForceExpandHeight = false;
    sc->content = content;
    for (int i = 0; i < uitest::kRows; ++i) {
        GameObject* row = GameObject::CreateUI("Row" + std::to_string(i + 1), content);
        row->transform()->sizeDelta = {960, uitest::kRowHeight};
        AddImage(row, i % 2 == 0 ? uitest::kRowA : uitest::kRowB);
        AddLabel(row, "Row " + std::to_string(i + 1), 44);
    }

    const char* icons[] = {"sound_on", "flag",   "mine", "star",
                           "heart",    "trophy", "gear", "lightbulb"};
    // The bound must match the array. The last icon starts at 60 + 7 * 120 = 900 and ends at 1000,
    // inside the 1080 width.
    for (int i = 0; i < 8; ++i) {
        GameObject* g = Place(std::string("Icon_") + icons[i], canvas,
                              {60.f + 120.f * static_cast<float>(i), 1590, 100, 100});
        AddImage(g, i % 2 == 0 ? 0xffffff : uitest::kYellow, Sprite::MakeIcon(icons[i]));
        // The string_view compares the characters; two bare char pointers would compare addresses.
        if (std::string_view(icons[i]) == "star")
            g->transform()->SetLocalRotation(18);  // a turned picture
    }
}

void BuildIconSheet(Scene&) {
    MakeCamera();
    GameObject* canvas = Canvas::CreateRoot("IconSheetCanvas");
    GameObject* title = Place("Title", canvas, {40, 30, 1000, 100});
    auto* tt = title->AddComponent<Text>();
    tt->text = "Icons";
    tt->fontSize = 64;
    tt->bold = true;
    GameObject* grid = Place("Grid", canvas, {30, 150, 1020, 1740});
    auto* gl = grid->AddComponent<GridLayoutGroup>();
    // Six cells of 150 and five gaps of 24 fill the grid's 1020 width exactly. Eight rows of 200
    // with gaps of 16 take 1712 of its 1740 height, so 48 icons fit.
    gl->cellSize = {150, 200};
    gl->spacing = {24, 16};
    gl->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    gl->constraintCount = 6;
    // The names come from the shape rasteriser's own list, so an icon added there gets a cell
    // without a change here.
    for (std::string_view name : engine::sdl::IconNames()) {
        GameObject* cell = GameObject::CreateUI(std::string(name), grid);
        cell->transform()->sizeDelta = {150, 200};
        GameObject* icon = GameObject::CreateUI("Icon", cell);
        icon->transform()->Anchor({0.5f, 1}, {0, -5}, {130, 130});
        AddImage(icon, 0xffffff, Sprite::MakeIcon(std::string(name)));
        GameObject* label = GameObject::CreateUI("Name", cell);
        // Measured from the cell's top, the icon takes 5 to 135 and this label 140 to 190, so they
        // do not overlap.
        label->transform()->Anchor({0.5f, 0}, {0, 10}, {150, 50});
        auto* t = label->AddComponent<Text>();
        t->text = std::string(name);
        t->fontSize = 24;
        t->color = Color::Hex(0xc0c8d0);
    }
}

// These scenes are registered but are not in SceneTable, so --scene can open them while the bench
// and the warm-up pass them by.
void RegisterTestScenes(engine::Engine& engine) {
    engine.RegisterScene(kUITestScene, BuildUITest);
    engine.RegisterScene(kIconSheetScene, BuildIconSheet);
}

}  // namespace tovani
