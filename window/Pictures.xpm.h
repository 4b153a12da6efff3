/*
 * Two pictures in XPM form, each an array of strings that QPixmap reads. The header gives the
 * width, the height, the number of colours and the characters per pixel. One line follows for each
 * colour key, then one string for each pixel row. IconOf splits each 32-column row into the left
 * 16 columns for the normal image and the right 16 for the disabled one. It makes transparent
 * every pixel whose colour equals the bottom-left one. So each table needs 16 rows of exactly 32
 * characters, and its bottom-left pixel must stay the background key. Two keys may share one
 * colour, as two of the greys here do.
 */
#pragma once

namespace buscacid {

// The button pictures, 32 by 16 pixels each: the normal image, then the greyed image of the
// disabled state. The olive background (the colour of the bottom-left pixel) is drawn transparent.

inline const char* const kSearchPicture[] = {"32 16 9 1",
                                             ". c #808000",
                                             "k c #000000",
                                             "g c #808080",
                                             "w c #FFFFFF",
                                             "l c #C0C0C0",
                                             "r c #FF0000",
                                             "y c #FFFF00",
                                             "G c #808080",
                                             "L c #E0E0E0",
                                             "................................",
                                             "....kkkkk...........GGGGG.......",
                                             "...kgwlwgk.........GLLLLLG......",
                                             "..kwlwlwlwk.......GLLLLLLLG.....",
                                             ".kglwlrlwlgk.....GLLLLGLLLLG....",
                                             ".kwlwlrlwlwk.....GLLLLGLLLLG....",
                                             ".klwrrrrrwlk.....GLLGGGGGLLG....",
                                             ".kwlwlrlwlwk.....GLLLLGLLLLG....",
                                             ".kglwlrlwlgk.....GLLLLGLLLLG....",
                                             "..kwlwlwlwk.......GLLLLLLLG.....",
                                             "...kgwlwgky........GLLLLLGL.....",
                                             "....kkkkkyyk........GGGGGLLG....",
                                             "..........kkk.............GGG...",
                                             "...........kkk.............GGG..",
                                             "............kkk.............GGG.",
                                             ".............kk..............GG."};

// The header's colour count must equal the number of colour lines that follow, because that many
// lines are read as colours before the pixel rows begin. Here it is 4. The background key is the
// only one with the olive value, and the bottom row starts with it, so only background pixels
// become transparent.
inline const char* const kClosePicture[] = {"32 16 4 1",
                                            ". c #808000",
                                            "k c #000000",
                                            "G c #808080",
                                            "L c #E0E0E0",
                                            "................................",
                                            "................................",
                                            "................................",
                                            "................................",
                                            "...kk......kk......GG......GG...",
                                            "....kk....kk........GG....GGLL..",
                                            ".....kk..kk..........GG..GGLL...",
                                            "......kkkk............GGGGLL....",
                                            ".......kk..............GGLL.....",
                                            "......kkkk............GGGG......",
                                            ".....kk..kk..........GGLLGG.....",
                                            "....kk....kk........GGLL..GG....",
                                            "...kk......kk......GGLL....GG...",
                                            "....................LL......LL..",
                                            "................................",
                                            "................................"};

} // namespace buscacid
