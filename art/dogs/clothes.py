"""Shirts, shoes, glasses and caps fitted to one breed."""


def AddAll(w, L, b, sk, A, src, F, V, joints, weights):
    return 0
