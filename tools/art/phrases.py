"""Writes the two quick-phrase files shipped beside the program.

usage: phrases.py RESOURCES_DIR

Each file is a settings file in the GBK code page with CRLF line ends: a
section named after the file, the key "num" with the number of phrases and
the keys 1..num with the phrases in list order."""

import os
import sys

PHRASES = {
    # General table talk.
    "chat1": [
        "大家好，很高兴认识大家！",
        "快点吧，等得花儿都谢了！",
        "不好意思，刚才掉线了。",
        "你的牌打得真好！",
        "合作愉快！",
        "再来一局吧！",
        "和你们玩真开心！",
        "别走啊，再玩一会儿。",
        "我去倒杯茶，马上回来。",
        "今天手气不错！",
        "有缘再见，拜拜！",
        "加个好友吧！",
    ],
    # Reactions during a hand.
    "chat2": [
        "好牌！",
        "漂亮！",
        "我来压一压。",
        "这把稳了！",
        "手下留情啊！",
        "运气来了挡不住！",
        "别着急，慢慢想。",
        "失误了，对不起队友。",
        "农民兄弟加油！",
        "地主威武！",
        "炸得好！",
        "下把看我的！",
    ],
}


def settings_text(section, phrases):
    lines = [f"[{section}]", f"num={len(phrases)}"]
    lines += [f"{i}={p}" for i, p in enumerate(phrases, start=1)]
    return "\r\n".join(lines) + "\r\n"


def main(out_dir):
    for section, phrases in PHRASES.items():
        with open(os.path.join(out_dir, f"{section}.txt"), "wb") as f:
            f.write(settings_text(section, phrases).encode("gbk"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
