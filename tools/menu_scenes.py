#!/usr/bin/env python3
"""Builds assets/scenes/Title.json and assets/scenes/RoomSelect.json from this description.

Every text comes in an English and a Japanese version, both hidden in the scene; Language and
Language2 show one. Panels are canvases of their own, above the title's, each with a backdrop
that takes taps so that nothing under an open panel reacts. The room-select slots hold the
rooms in play order; Unlock opens them. tools/generate.py runs it.
"""
from kit import rooms
from kit.art import CONTROL, TEXT_MIN
from kit.scene import DARK, LIGHT, back, backdrop, camera, image, label, obj, se, text, write_scene

# ===================================================================================== Title
# The rooms counted in words, as the title says it.
COUNT_EN = ["One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve"]
COUNT_JP = ["一つ", "二つ", "三つ", "四つ", "五つ", "六つ", "七つ", "八つ", "九つ", "十"]
ROOM_COUNT = len(rooms.PLAY)
count_en = COUNT_EN[ROOM_COUNT - 1] if ROOM_COUNT <= len(COUNT_EN) else str(ROOM_COUNT)
count_jp = COUNT_JP[ROOM_COUNT - 1] if ROOM_COUNT <= len(COUNT_JP) else str(ROOM_COUNT)
T = {
    "title": "LATCHWORK",
    "text1en": f"{count_en} locked room{'s' if ROOM_COUNT > 1 else ''}. Find the way out of each.",
    "text1jp": f"鍵のかかった{count_jp}の部屋。それぞれの出口を見つけ出せ。",
    "start_en": "Start", "start_jp": "スタート",
    "howto_en": "How to play", "howto_jp": "遊び方",
    "option_en": "Options", "option_jp": "オプション",
    "walk_en": "Walkthrough", "walk_jp": "攻略ページ",
    "text3en": "How to play", "text3jp": "遊び方",
    "howto_lines_en": [
        "Look around: tap the arrows; tap a thing to go closer.",
        "Step back out: the down arrow, or the back key.",
        "Pick up: tap an item where it lies; it goes into the bar.",
        "Select: tap an item in the bar; it lights up. Tap again to put it away.",
        "Look closer: the magnifier shows the selected item; X closes it.",
        "Use: with an item selected, tap where it should go.",
        "Join: with one item selected, tap the other in the bar.",
        "A dim item with a tick is used up: nothing more to do with it.",
        "Home leaves the room: what you found there is lost.",
        "Stuck? The bulb gives a hint. Open the door to clear the room.",
    ],
    "howto_lines_jp": [
        "見回す：矢印をタップ。気になる所をタップすると近づく。",
        "戻る：下向きの矢印か、端末の戻るキー。",
        "拾う：アイテムをタップするとバーに入る。",
        "選ぶ：バーのアイテムをタップすると光る。もう一度で戻す。",
        "よく見る：虫めがねで選んだアイテムを大きく表示。×で閉じる。",
        "使う：アイテムを選んだまま、使う場所をタップ。",
        "組み合わせる：一つを選んだまま、バーのもう一つをタップ。",
        "暗くてチェックの付いたアイテムは使い終わったもの。",
        "ホームで部屋を出ると、そこで見つけたものはなくなる。",
        "困ったら電球でヒント。扉を開ければクリア！",
    ],
    "more_en": "More games", "more_jp": "ほかのゲーム",
    "privacy_en": "Privacy", "privacy_jp": "プライバシー",
    "quit_en": "Quit", "quit_jp": "終了",
    "options_en": "Options", "options_jp": "オプション",
    "music_en": "Music", "music_jp": "BGM",
    "sound_en": "Sound effects", "sound_jp": "効果音",
    "reset_en": "Reset progress", "reset_jp": "データ消去",
    "q_en": ["Erase all saved progress?", "Cleared rooms will be locked again."],
    "q_jp": ["セーブデータをすべて消去しますか？", "クリアした部屋はまたロックされます。"],
    "erase_en": "Erase", "erase_jp": "消去する",
    "cancel_en": "Cancel", "cancel_jp": "キャンセル",
}

# Said for a while, over every panel, when saved progress could not be read (and play starts
# afresh) or cannot be saved; the title and the room select, where progress is read and
# saved, both carry it.
PROGRESS_NOTES = {
    "set_aside": ("The saved progress could not be read, so play starts afresh.",
                  "セーブデータを読み込めなかったため、最初から始まります。"),
    "not_saved": ("Progress could not be saved here. It is kept until the game is closed.",
                  "進行状況を保存できませんでした。ゲームを閉じるまでは保持されます。"),
}

def progress_canvas():
    notes = [obj(f"note_{k}", [0, -361], [1560, 92], [image(tint=[0.169, 0.133, 0.2, 0.92])], [
        label("text_en", en, 38, [1520, 88], LIGHT),
        label("text_jp", jp, 38, [1520, 88], LIGHT)], shown=False) for k, (en, jp) in PROGRESS_NOTES.items()]
    return obj("Canvas_progress", None, None, [
        {"type": "Canvas", "sortOrder": 30},
        {"type": "ProgressNotice", "setAside": "Canvas_progress/note_set_aside", "notSaved": "Canvas_progress/note_not_saved"},
        {"type": "Language2", "english1": "Canvas_progress/note_set_aside/text_en", "japanese1": "Canvas_progress/note_set_aside/text_jp",
         "english2": "Canvas_progress/note_not_saved/text_en", "japanese2": "Canvas_progress/note_not_saved/text_jp"}], notes)

def both(name, key, size, box, color=DARK, pos=(0, 0), align="center"):
    return [label(name + "_en", T[key + "_en"], size, box, color, pos, align),
            label(name + "_jp", T[key + "_jp"], size, box, color, pos, align)]

# (picture, turned by degrees) a row of the how-to
HOWTO_ICONS = [("ui/arrow.svg", 0), ("ui/arrow.svg", -90), ("ui/howto_tap.svg", 0), ("ui/howto_item.svg", 0),
               ("ui/button_look.svg", 0), ("ui/howto_use.svg", 0), ("ui/howto_join.svg", 0), ("ui/howto_spent.svg", 0),
               ("ui/button_home.svg", 0), ("ui/button_hint.svg", 0)]
ROW_Y = [186 - 57 * k for k in range(len(HOWTO_ICONS))]

def howto_lines(name, lines, size):
    return obj(name, [0, 0], [1, 1], None,
               [obj(f"line{i+1}", [85, ROW_Y[i]], [1230, 58], [text(l, size, DARK, "left")]) for i, l in enumerate(lines)],
               shown=False)

title_canvas = obj("Canvas", None, None, [{"type": "Canvas", "sortOrder": 0}], [
    obj("ribbon", [0, 235], [1300, 260], [image("title/ribbon.svg")]),
    obj("title", [0, 250], [1060, 160], [text(T["title"], 128, LIGHT)]),
    # Once the last room is escaped, the line under the title says that the game is finished.
    obj("tagline", [0, 0], [1, 1], None, [label("text1en", T["text1en"], 46, [1500, 70], DARK, (0, 70)),
                                          label("text1jp", T["text1jp"], 46, [1500, 70], DARK, (0, 70))]),
    obj("finished", [0, 70], [1240, 80], [image(tint=[0.91, 0.714, 0.298, 1])], [
        label("text_en", f"Game finished: {'all ' + count_en.lower() + ' rooms' if ROOM_COUNT > 1 else 'the room'} escaped. Well done!", 44, [1200, 70], DARK),
        label("text_jp", f"ゲームクリア！{count_jp}の部屋すべてから脱出した。", 44, [1200, 70], DARK)], shown=False),
    obj("start", [0, -70], [600, 150], [image("ui/button_start.svg", True), se(), {"type": "RoomSelect", "scenename": "RoomSelect"}],
        both("start_text", "start", 72, [560, 120], LIGHT, (0, 6))),
    obj("howto", [-450, -250], [400, CONTROL], [image("ui/button.svg", True), se(),
                                           {"type": "Set_active", "obje": "Canvas_howto", "state": True}],
        both("howto_text", "howto", 46, [360, 90], DARK, (0, 4))),
    obj("option", [0, -250], [400, CONTROL], [image("ui/button.svg", True), se(), {"type": "Open_option", "canvas_option": "Canvas_option"}],
        both("option_text", "option", 46, [360, 90], DARK, (0, 4))),
    obj("walkthrough", [450, -250], [400, CONTROL], [image("ui/button.svg", True), se(), {"type": "Open_url", "url": "setting:walkthrough_url", "failed": "Canvas/note_link"}],
        both("walkthrough_text", "walk", 46, [300, 90], DARK, (-22, 4)) +
        [obj("icon", [150, 4], [54, 54], [image("ui/icon_link.svg")])]),
    obj("more_games", [-760, -462], [330, CONTROL], [image("ui/button_small.svg", True), se(), {"type": "Open_url", "url": "setting:more_games_url", "failed": "Canvas/note_link"}],
        both("label", "more", 38, [240, 70], DARK, (-22, 3)) + [obj("icon", [128, 3], [44, 44], [image("ui/icon_link.svg")])]),
    obj("privacy", [-410, -462], [330, CONTROL], [image("ui/button_small.svg", True), se(), {"type": "Open_url", "url": "setting:privacy_url", "failed": "Canvas/note_link"}],
        both("label", "privacy", 38, [240, 70], DARK, (-22, 3)) + [obj("icon", [128, 3], [44, 44], [image("ui/icon_link.svg")])]),
    obj("quit", [770, -462], [330, CONTROL], [image("ui/button_small.svg", True), se(), {"type": "Quit"}],
        [obj("icon", [-100, 3], [56, 56], [image("ui/icon_quit.svg")])] + both("label", "quit", 38, [200, 70], DARK, (30, 3))),
    # Said for a moment when a link cannot be opened on this device.
    obj("note_link", [0, -350], [1100, 80], [image(tint=[0.169, 0.133, 0.2, 0.88])], [
        label("text_en", "This link cannot be opened on this device.", 40, [1080, 76], LIGHT),
        label("text_jp", "この端末ではリンクを開けません。", 40, [1080, 76], LIGHT)], shown=False),
])

howto_canvas = obj("Canvas_howto", None, None, [{"type": "Canvas", "sortOrder": 10}], [
    backdrop(),
    obj("panel", [0, -20], [1440, 740], [image("ui/panel_howto.svg", True)]),
    label("text3en", T["text3en"], 62, [900, 100], DARK, (0, 290)),
    label("text3jp", T["text3jp"], 62, [900, 100], DARK, (0, 290)),
    obj("icons", [0, 0], [1, 1], None,
        [obj(f"icon{i+1}", [-620, ROW_Y[i]], [54, 54], [image(p)], rotation=turn) for i, (p, turn) in enumerate(HOWTO_ICONS)]),
    howto_lines("text2en", T["howto_lines_en"], 36),
    howto_lines("text2jp", T["howto_lines_jp"], 36),
    obj("close", [640, 290], [CONTROL, CONTROL], [image("ui/icon_close.svg", True), se(),
                                       {"type": "Set_active", "obje": "Canvas_howto", "state": False}, back(10)]),
], shown=False)

def toggle(name, comp, field, y, icon, key):
    return [
        # The whole row answers a tap, label and icon included, not only the box.
        obj(name + "_row", [-20, y], [860, CONTROL], [image(taps=True, tint=[1, 1, 1, 0]),
                                                   {"type": comp, field: f"Canvas_option/{name}/check"}, se("switch.wav")]),
        obj(name + "_icon", [-330, y], [100, 100], [image(icon)]),
        *both(name + "_label", key, 52, [440, 90], DARK, (-30, y), "left"),
        obj(name, [320, y], [CONTROL, CONTROL], [image("ui/toggle_box.svg", True), {"type": comp, field: f"Canvas_option/{name}/check"}, se("switch.wav")],
            [obj("check", [0, 0], [CONTROL, CONTROL], [image("ui/toggle_check.svg")])]),
    ]

confirm = obj("confirm", [0, 0], [1, 1], None, [
    backdrop("backdrop", 0.5),
    # While the reset runs, Cancel is gone and the back key lands on the panel, which does
    # nothing: the options panel must not close under the reset.
    obj("panel", [0, -30], [920, 480], [image("ui/panel_confirm.svg", True), back(20)]),
    obj("warning", [0, 150], [96, 88], [image("ui/icon_warning.svg")]),
    obj("question_en", [0, 0], [1, 1], None,
        [obj(f"line{i+1}", [0, 40 - 64 * i], [860, 60], [text(l, 44 if i == 0 else 36, DARK)]) for i, l in enumerate(T["q_en"])], shown=False),
    obj("question_jp", [0, 0], [1, 1], None,
        [obj(f"line{i+1}", [0, 40 - 64 * i], [860, 60], [text(l, 42 if i == 0 else 34, DARK)]) for i, l in enumerate(T["q_jp"])], shown=False),
    obj("cancel", [-220, -150], [400, CONTROL], [image("ui/button.svg", True), se(), {"type": "Set_active", "obje": "Canvas_option/confirm", "state": False}, back(30)],
        both("label", "cancel", 44, [320, 80], DARK, (0, 4))),
    # Once Erase is tapped the reset runs on this panel: Cancel goes away so that it cannot
    # hide the panel and stop the reset before the room-select screen comes.
    obj("erase", [220, -150], [400, CONTROL], [image("ui/button_danger.svg", True), se(), {"type": "Reset_data"},
                                          {"type": "Set_active", "obje": "Canvas_option/confirm/cancel", "state": False}],
        both("label", "erase", 44, [320, 80], LIGHT, (0, 4))),
], shown=False)

option_canvas = obj("Canvas_option", None, None, [{"type": "Canvas", "sortOrder": 20}], [
    backdrop(),
    obj("panel", [0, 0], [1000, 640], [image("ui/panel_options.svg", True)]),
    *both("heading", "options", 62, [700, 100], DARK, (0, 262)),
    *toggle("bgm_toggle", "Option_bgm", "bgmon", 120, "ui/icon_music.svg", "music"),
    *toggle("se_toggle", "Option_se", "seon", -10, "ui/icon_sound.svg", "sound"),
    obj("reset", [0, -175], [500, CONTROL], [image("ui/button_wide_danger.svg", True), se(),
                                        {"type": "Set_active", "obje": "Canvas_option/confirm", "state": True}],
        [obj("icon", [-180, 4], [60, 60], [image("ui/icon_reset.svg")])] + both("label", "reset", 42, [380, 90], LIGHT, (30, 4))),
    obj("close", [430, 262], [CONTROL, CONTROL], [image("ui/icon_close.svg", True), se(), {"type": "Close_option", "canvas5": "Canvas_option"}, back(10)]),
    confirm,
], shown=False)

def lang2(name, e1, j1, e2, j2):
    return obj(name, None, None, [{"type": "Language2", "english1": e1, "japanese1": j1, "english2": e2, "japanese2": j2}])

language = obj("Language", None, None, [{
    "type": "Language",
    "text1jp": "Canvas/tagline/text1jp", "text1en": "Canvas/tagline/text1en",
    "text2jp": "Canvas_howto/text2jp", "text2en": "Canvas_howto/text2en",
    "text3jp": "Canvas_howto/text3jp", "text3en": "Canvas_howto/text3en",
    "start_text_en": "Canvas/start/start_text_en", "howto_text_en": "Canvas/howto/howto_text_en",
    "option_text_en": "Canvas/option/option_text_en", "walkthrough_text_en": "Canvas/walkthrough/walkthrough_text_en",
    "start_text_jp": "Canvas/start/start_text_jp", "howto_text_jp": "Canvas/howto/howto_text_jp",
    "option_text_jp": "Canvas/option/option_text_jp", "walkthrough_text_jp": "Canvas/walkthrough/walkthrough_text_jp",
}], [
    lang2("links", "Canvas/more_games/label_en", "Canvas/more_games/label_jp", "Canvas/privacy/label_en", "Canvas/privacy/label_jp"),
    lang2("link_note", "Canvas/note_link/text_en", "Canvas/note_link/text_jp", "Canvas/finished/text_en", "Canvas/finished/text_jp"),
    lang2("quit_cancel", "Canvas/quit/label_en", "Canvas/quit/label_jp",
          "Canvas_option/confirm/cancel/label_en", "Canvas_option/confirm/cancel/label_jp"),
    lang2("options_top", "Canvas_option/heading_en", "Canvas_option/heading_jp",
          "Canvas_option/bgm_toggle_label_en", "Canvas_option/bgm_toggle_label_jp"),
    lang2("options_rest", "Canvas_option/se_toggle_label_en", "Canvas_option/se_toggle_label_jp",
          "Canvas_option/reset/label_en", "Canvas_option/reset/label_jp"),
    lang2("confirm", "Canvas_option/confirm/question_en", "Canvas_option/confirm/question_jp",
          "Canvas_option/confirm/erase/label_en", "Canvas_option/confirm/erase/label_jp"),
])

TITLE = [
    camera(),
    obj("Soundmanager", None, None, [{"type": "AudioSource", "volume": 1, "loop": False},
                                     {"type": "Soundmanager", "efxSource": "Soundmanager"}]),
    obj("Bgmmanager", None, None, [{"type": "AudioSource", "volume": 0.7, "loop": True},
                                   {"type": "Bgmmanager", "bgmSource": "Bgmmanager"}]),
    obj("Background", [0, 0], [17.8, 10], [{"type": "Sprite", "picture": "title/background.svg", "sortingOrder": -10}]),
    obj("Music", None, None, [{"type": "Sound_BGM", "BGM": "bgm_title.wav"}]),
    obj("Banner", None, None, [{"type": "Show_banner"}]),
    obj("Finished", None, None, [{"type": "ShowIfSet", "key": "finished", "obje": "Canvas/finished", "otherwise": "Canvas/tagline"}]),
    language,
    title_canvas, howto_canvas, option_canvas, progress_canvas(),
]

# ================================================================================ RoomSelect
ROOMS = rooms.PLAY                      # play order: slot k holds ROOMS[k-1]
N = len(ROOMS)
# The cards fill a band between the heading and the notes, 14.9 wide and 6.63 high around
# (0, -1): six cards are a 3 x 2 grid of full-size cards; more get a fourth column, then
# further rows, each card smaller.
CARD_FULL, GAP = (4.3, 3.13), (1.0, 0.37)
COLUMNS = 3 if N <= 6 else 4
LINES = -(-N // COLUMNS)
SCALE = min(1.0, 14.9 / (COLUMNS * CARD_FULL[0] + (COLUMNS - 1) * GAP[0]),
            6.63 / (LINES * CARD_FULL[1] + (LINES - 1) * GAP[1]))
CARD = [round(c * SCALE, 3) for c in CARD_FULL]
# Smaller cards for more rooms, but a card's number stays legible on a phone.
DIGIT = max(SCALE, TEXT_MIN / 44)


def place(v):
    """A coordinate as the scene writes it: 0, not 0.0."""
    v = round(v, 3)
    return int(v) if v == int(v) else v


COLS = [place((c - (COLUMNS - 1) / 2) * (CARD_FULL[0] + GAP[0]) * SCALE) for c in range(COLUMNS)]
ROWS = [place(-1.0 - (r - (LINES - 1) / 2) * (CARD_FULL[1] + GAP[1]) * SCALE) for r in range(LINES)]
# Unlock has fields for the first six slots; the start buttons and locks of further slots it
# finds by their names, start_main<k> and lock<k>.
UNLOCK_FIELDS = 6
slots = []
digits = []
lock_notes = []
for k, room in enumerate(ROOMS, start=1):
    x = COLS[(k - 1) % COLUMNS]; y = ROWS[(k - 1) // COLUMNS]
    # Slot k opens exactly when the room of slot k-1 is cleared, so the badge of slot k-1
    # rides on slot k's start button, placed over slot k-1's card.
    badge = []
    if k > 1:
        px = COLS[(k - 2) % COLUMNS]; py = ROWS[(k - 2) // COLUMNS]
        badge = [obj(f"badge_slot{k-1}", [round(px - x + CARD[0] / 2 - 0.45 * SCALE, 3), round(py - y + CARD[1] / 2 - 0.5 * SCALE, 3)],
                     [round(1.0 * SCALE, 3), round(1.25 * SCALE, 3)],
                     [{"type": "Sprite", "picture": "roomselect/cleared.svg", "sortingOrder": 2}])]
    if k == len(ROOMS):
        # The last room opens nothing: its badge is on its own card, shown once the game is finished.
        badge.append(obj(f"badge_slot{k}", [round(CARD[0] / 2 - 0.45 * SCALE, 3), round(CARD[1] / 2 - 0.5 * SCALE, 3)],
                         [round(1.0 * SCALE, 3), round(1.25 * SCALE, 3)],
                         [{"type": "Sprite", "picture": "roomselect/cleared.svg", "sortingOrder": 2}], shown=False))
    slots.append(obj(f"start_main{k}", [x, y], CARD,
                     [{"type": "Sprite", "picture": f"roomselect/room{room}.svg", "sortingOrder": 0},
                      {"type": "BoxCollider2D"}, se("door.wav"), {"type": "Start_game", "roomnumber": room}],
                     badge, shown=(k == 1)))
    if k > 1:
        # A locked card wiggles and says which room opens it.
        lock_notes.append(obj(f"note_lock{k}", [0, -492], [1100, 76], [image(tint=[0.169, 0.133, 0.2, 0.88])], [
            label("text_en", f"Clear room {k - 1} to open room {k}.", 40, [1080, 76], LIGHT),
            label("text_jp", f"部屋{k - 1}をクリアすると部屋{k}が開きます。", 40, [1080, 76], LIGHT)], shown=False))
        slots.append(obj(f"lock{k}", [x, y], CARD,
                         [{"type": "Sprite", "picture": "roomselect/lock.svg", "sortingOrder": 1},
                          {"type": "BoxCollider2D"}, se("locked.wav"), {"type": "Shake"},
                          {"type": "Notice", "note": f"Canvas/note_lock{k}"}]))
    # the number sits on the card's corner disc, on cards and covers alike
    dx = x - CARD[0] / 2 + CARD[0] * 44 / 412; dy = y + CARD[1] / 2 - CARD[1] * 44 / 300
    digits.append(obj(f"number{k}", [round(dx * 108, 1), round(dy * 108, 1)], [round(70 * DIGIT)] * 2,
                      [text(str(k), round(44 * DIGIT), DARK)]))

# A room just cleared: its card's badge arrives and the card shows the clear's time and hints
# (written by ClearMoment in the player's language); the card it opened sheds its lock and
# says so. The last room's ending comes first.
def card_foot(k):
    x = COLS[(k - 1) % COLUMNS]; y = ROWS[(k - 1) // COLUMNS]
    return [round(x * 108, 1), round((y - CARD[1] / 2) * 108 + 44, 1)]

PILL = image(tint=[0.169, 0.133, 0.2, 0.88])
moment_notes = [obj(f"note{k}", card_foot(k), [440, 64], [PILL, text("", 36, LIGHT)], shown=False)
                for k in range(1, len(ROOMS) + 1)]
opened_notes = [obj(f"opened{k}", card_foot(k), [440, 64], [image(tint=[0.227, 0.651, 0.627, 0.95])], [
    label("text_en", "Open now", 36, [420, 60], LIGHT), label("text_jp", "開きました", 36, [420, 60], LIGHT)], shown=False)
    for k in range(2, len(ROOMS) + 1)]

ending_canvas = obj("Canvas_ending", None, None, [{"type": "Canvas", "sortOrder": 20}], [
    backdrop(),
    obj("panel", [0, -10], [1100, 700], [image("ui/panel_confirm.svg", True)]),
    label("heading_en", "You escaped!", 62, [900, 100], DARK, (0, 262)),
    label("heading_jp", "脱出成功！", 62, [900, 100], DARK, (0, 262)),
    obj("way_out", [0, 110], [170, 170], [image("ui/howto_door.svg")]),
    label("line_en", f"The last door is open: {'all ' + count_en.lower() + ' rooms' if ROOM_COUNT > 1 else 'the room'} escaped.", 42, [1000, 70], DARK, (0, -20)),
    label("line_jp", f"最後の扉が開いた。{count_jp}の部屋すべてから脱出！", 42, [1000, 70], DARK, (0, -20)),
    obj("total", [0, -95], [1000, 64], [text("", 40, DARK)]),
    obj("continue", [0, -230], [420, CONTROL], [image("ui/button_start.svg", True), se(),
                                           {"type": "Set_active", "obje": "Canvas_ending", "state": False}, back(10)], [
        label("label_en", "Continue", 48, [380, 90], LIGHT, (0, 5)),
        label("label_jp", "つづける", 48, [380, 90], LIGHT, (0, 5))]),
], shown=False)

def moment(k, room):
    c = {"type": "ClearMoment", "room": room, "note": f"Canvas/moments/note{k}", "se": "success.wav",
         "badge": f"start_main{k + 1}/badge_slot{k}" if k < len(ROOMS) else f"start_main{k}/badge_slot{k}"}
    if k < len(ROOMS):
        c.update(opened=f"lock{k + 1}", opened_note=f"Canvas/moments/opened{k + 1}")
    else:
        c.update(ending="Canvas_ending", total="Canvas_ending/total")
    return obj(f"moment{k}", None, None, [c])

rs_canvas = obj("Canvas", None, None, [{"type": "Canvas", "sortOrder": 0}], [
    obj("heading", [0, 0], [1, 1], None, [
        label("heading_en", "Choose a room", 64, [1000, 100], DARK, (0, 318)),
        label("heading_jp", "部屋を選んでください", 60, [1000, 100], DARK, (0, 318)),
    ]),
    obj("back", [-760, 318], [330, CONTROL], [image("ui/button_small.svg", True), se(), {"type": "RoomSelect", "scenename": "Title"}, back(0)],
        [obj("icon", [-110, 3], [50, 50], [image("ui/icon_back.svg")]),
         label("label_en", "Title", 38, [220, 70], DARK, (24, 3)),
         label("label_jp", "タイトル", 38, [220, 70], DARK, (24, 3))]),
    obj("numbers", [0, 0], [1, 1], None, digits),
    obj("moments", [0, 0], [1, 1], None, moment_notes + opened_notes),
    *lock_notes,
])

ROOMSELECT = [
    camera(),
    obj("Background", [0, 0], [17.8, 10], [{"type": "Sprite", "picture": "roomselect/background.svg", "sortingOrder": -10}]),
    obj("Music", None, None, [{"type": "Sound_BGM", "BGM": "bgm_select.wav"}]),
    *slots,
    obj("Unlock", None, None, [{"type": "Unlock",
        **{f"start_main{k}": f"start_main{k}" for k in range(2, min(N, UNLOCK_FIELDS) + 1)},
        **{f"lock{k}": f"lock{k}" for k in range(2, min(N, UNLOCK_FIELDS) + 1)}}]),
    rs_canvas, ending_canvas,
    obj("Moments", None, None, None, [moment(k, room) for k, room in enumerate(ROOMS, start=1)] + [
        obj("finished", None, None, [{"type": "ShowIfSet", "key": "finished", "obje": f"start_main{N}/badge_slot{N}"}])]),
    obj("Language", None, None, [{"type": "Language2", "english1": "Canvas/heading/heading_en", "japanese1": "Canvas/heading/heading_jp",
                                  "english2": "Canvas/back/label_en", "japanese2": "Canvas/back/label_jp"}],
        [obj(f"locks{k}", None, None, [{"type": "Language2",
                                        "english1": f"Canvas/note_lock{k}/text_en", "japanese1": f"Canvas/note_lock{k}/text_jp",
                                        "english2": f"Canvas/note_lock{min(k + 1, N)}/text_en",
                                        "japanese2": f"Canvas/note_lock{min(k + 1, N)}/text_jp"}]) for k in range(2, N + 1, 2)] +
        # The cards' "open now" notes two by two; the last one goes with the ending's button.
        [obj(f"opened{k}", None, None, [{"type": "Language2",
                                         "english1": f"Canvas/moments/opened{k}/text_en", "japanese1": f"Canvas/moments/opened{k}/text_jp",
                                         "english2": f"Canvas/moments/opened{min(k + 1, N - 1)}/text_en",
                                         "japanese2": f"Canvas/moments/opened{min(k + 1, N - 1)}/text_jp"}]) for k in range(2, N, 2)] +
        [lang2("ending_top", "Canvas_ending/heading_en", "Canvas_ending/heading_jp", "Canvas_ending/line_en", "Canvas_ending/line_jp"),
         lang2("ending_rest", "Canvas_ending/continue/label_en", "Canvas_ending/continue/label_jp",
               *((f"Canvas/moments/opened{N}/text_en", f"Canvas/moments/opened{N}/text_jp") if N > 1 else
                 ("Canvas_ending/continue/label_en", "Canvas_ending/continue/label_jp")))]),
    progress_canvas(),
]


def main():
    write_scene("Title", TITLE)
    write_scene("RoomSelect", ROOMSELECT)
