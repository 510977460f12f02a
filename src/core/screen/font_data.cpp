// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "screen/font_data.h"

namespace {

// One line per glyph: the glyph string and its character. The line of ":" and ";" holds both empty
// glyphs, and the line of "<" also holds the empty glyph of "=".
constexpr std::string_view fontData = R"data("c0br6",
"e2u2h2bd3r4bu3g2bd2f2br3",*
"bu3r4bh2d4bd1br5",+
"br3",","
"bu3r4bd3br3",-
"r0br3","."
"e1u1e2u1e1bd6br3",/
"br1h1u4e1r1f1d4g1l1br5",0
"bu4e2d6br4",1
"bu6r2f1d1g3d1r3br3",2
"bu6r3g3r2f1d1g1l2br6",3
"br2u4bu2bl2d4r3bd2br3",4
"br3bu6l3d3r2f1d1g1l2br6",5
"br3bu6l2g1d4f1r1e1u1h1l2bd3br6",6
"bu5u1r3d2g2d2br5",7
"br1h1u1e1h1u1e1r1f1d1g1l1br1f1d1g1l1br5",8
"r2e1u4h1l1g1d1f1r2bd3br3",9
,,,;
"bu3ne3nf3bd3br6",<,,=
"e3h3bd6br6",>
"u5e1r1f1d3nl3d2br3",a
"u6r2f1d1g1l2br2f1d1g1l2br6",b
"bu5br3h1l1g1d4f1r1e1bd1br3",c
"u6r2f1d4g1l2br6",d
"bu3r3bu3l3d6r3br3",e
"u6r3bd3l3bd3br6",f
"bu5br3h1l1g1d4f1r1e1u2l1bd3br4",g
"u6br3d3bl3r3d3br3",h
"u6bd6br3",i
"bu2d1f1r1e1u5l3bd6br6",j
"u6bd3e3bg3f3br3",k
"bu6d6r2br3",l
"u6f2e2d6br3",m
"u6f3bu3d6br3",n
"br1h1u4e1r1f1d4g1l1br5",o
"u6r2f1d1g1l2bd3br6",p
"br1h1u4e1r1f1d4g1l1br1f1bu1br3",q
"u6r2f1d1g1l2f3br3",r
"bu5br3h1l1g1d1f1r1f1d1g1l1h1bd1br6",s
"bu6l1r4bl2d6br4",t
"bu6d5f1r1e1u5bd6br3",u
"bu6d4f2e2u4bd6br3",v
"bu6d6e2f2u6bd6br3",w
"u1e4u1bl4d1f4d1br3",x
"br2u2h2u2br4d2g2bd2br5",y
"bu6r4d1g4d1r4br3",z
)data";

constexpr std::string_view menuWords = "Modus, Eingang, A-Folge, S-Folge, D-Folge, Retour, Beisp., Text, Quitt, Ende\n";

std::string_view builtInData() {
  static const std::string data = std::string(fontData).append(menuWords);
  return data;
}

}  // namespace

ItemReader fontItems() { return {builtInData(), 0}; }

ItemReader menuWordItems() { return {builtInData(), fontData.size()}; }
