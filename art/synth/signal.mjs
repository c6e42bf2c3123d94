export const rate = 44100;
