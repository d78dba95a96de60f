#!/usr/bin/env python3
"""Writes the pages the title's links open, shipped with the game under assets/pages/: the
walkthrough (from the rooms' hints: each step's nudge, its answer hidden until asked for),
the privacy note and the page about the game, each in English and Japanese. The desktop
opens the installed copies, the browser build the copies beside its page. tools/generate.py
runs it with the rooms' descriptions in play order."""
from html import escape

from kit import paths

STYLE = """
body { margin: 0; font: 18px/1.5 system-ui, sans-serif; color: #2b2233; background: #fbf7f0; }
main { max-width: 46em; margin: 0 auto; padding: 1em 1.2em 3em; }
header { background: #2b2233; color: #fbf7f0; padding: 0.8em 1.2em; }
header a { color: #e8b64c; margin-right: 1em; }
h1 { font-size: 1.6em; margin: 0.6em 0 0.2em; }
h2 { font-size: 1.3em; margin: 1.4em 0 0.4em; border-bottom: 3px solid #e8b64c; }
ol li { margin: 0.5em 0; }
details { margin: 0.2em 0 0.4em; }
summary { cursor: pointer; color: #2c8580; font-weight: 600; }
section + section { margin-top: 3em; border-top: 2px solid #d8c3a5; }
""".strip()


def page(name, title, sections):
    """sections: [(lang, heading, body html)], English first."""
    nav = "".join('<a href="#%s">%s</a>' % (lang, "English" if lang == "en" else "日本語") for lang, _, _ in sections)
    body = "\n".join('<section id="%s" lang="%s">\n<h1>%s</h1>\n%s\n</section>' % (lang, lang, escape(h), html)
                     for lang, h, html in sections)
    text = ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n<header><strong>LATCHWORK</strong> "
            "&nbsp; %s</header>\n<main>\n%s\n</main>\n</body>\n</html>\n") % (escape(title), STYLE, nav, body)
    paths.write_text(paths.out("assets", "pages", name + ".html"), text)


def walkthrough(rooms):
    sections = []
    for k, lang in ((0, "en"), (1, "ja")):
        intro = ("Each step starts with a nudge; open its answer only if you need it. The rooms are in the "
                 "order they open.", "各ステップはまずヒントだけ。必要なときだけ答えを開いてください。部屋は開く順に並んでいます。")[k]
        parts = ["<p>%s</p>" % escape(intro)]
        for n, d in enumerate(rooms, start=1):
            parts.append("<h2>%s</h2>\n<ol>" % escape(("Room %d" % n, "部屋%d" % n)[k]))
            for h in d.HINTS:
                parts.append("<li>%s<details><summary>%s</summary>%s</details></li>" % (
                    escape(h.nudge[k]), escape(("Show the answer", "答えを見る")[k]), escape(h.answer[k])))
            parts.append("</ol>")
        sections.append((lang, ("Walkthrough", "攻略ページ")[k], "\n".join(parts)))
    page("walkthrough", "LATCHWORK: walkthrough", sections)


PRIVACY = {
    "en": ("Privacy", [
        "LATCHWORK keeps one thing: your progress. That is which rooms you have cleared, how long each clear "
        "took and how many hints it used, and whether you have finished the game.",
        "It stays on your device. On a computer it is a small file in your user folder "
        "(on Linux, ~/.local/share/escape/progress.json); in a browser it is kept in this site's local storage. "
        "Nothing is sent anywhere: the game has no account, no analytics and no network calls of its own.",
        "The sound options and what you hold inside a room are not kept: they last until you close the game "
        "or leave the room.",
        "The banner at the top of the screen is the game's own; it loads nothing from an ad network.",
        "To erase your progress, open Options on the title screen and choose Reset progress.",
    ]),
    "ja": ("プライバシー", [
        "LATCHWORKが保存するのはプレイの進み具合だけです。クリアした部屋、それぞれにかかった時間と使ったヒントの数、"
        "ゲームをクリアしたかどうかです。",
        "データは端末の中にだけ残ります。パソコンではユーザーフォルダーの小さなファイル"
        "（Linuxでは ~/.local/share/escape/progress.json）、ブラウザーではこのサイトのローカルストレージです。"
        "どこにも送信しません。アカウントも、解析も、ゲーム自身の通信もありません。",
        "音の設定と、部屋の中で持っているアイテムは保存しません。ゲームを閉じるか部屋を出るまでです。",
        "画面上のバナーはゲーム自身のもので、広告ネットワークからは何も読み込みません。",
        "進み具合を消すには、タイトル画面のオプションから「データ消去」を選んでください。",
    ]),
}

def about(count):
    """The page about the game, as many rooms as it has."""
    return {
        "en": ("About the game", [
            "LATCHWORK is an escape game in %d rooms, made for a phone held sideways. Each room is a handful of "
            "views to look around, things to pick up and combine, and locks whose clues are all in the room." % count,
            "The rooms open one after another: clearing a room opens the next. The last door ends the game.",
            "There are no other games from us yet. When there are, they will be listed here.",
        ]),
        "ja": ("このゲームについて", [
            "LATCHWORKは%dつの部屋からの脱出ゲームです。スマートフォンを横にして遊びます。"
            "どの部屋も、見回す場面、拾って組み合わせるもの、部屋の中に手がかりのある仕掛けでできています。" % count,
            "部屋は一つずつ開きます。部屋をクリアすると次の部屋が開き、最後の扉でゲームクリアです。",
            "ほかのゲームはまだありません。できたらここでお知らせします。",
        ]),
    }


def plain(name, title, texts):
    page(name, title, [(lang, h, "\n".join("<p>%s</p>" % escape(p) for p in ps)) for lang, (h, ps) in texts.items()])


def main(rooms):
    walkthrough(rooms)
    plain("privacy", "LATCHWORK: privacy", PRIVACY)
    plain("about", "LATCHWORK: about the game", about(len(rooms)))
