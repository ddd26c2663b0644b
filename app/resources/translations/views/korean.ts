<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>집중력 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>지난 일주일 동안 집중력이 양호했습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>지난 %1 동안 집중력은 %2했습니다. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>지난 %1 동안 집중력은 %2했습니다. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>지난 %1 동안 집중력이 %2했습니다. </translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>부족</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>대부분의 시간 동안 업무나 공부에 집중했습니다. </translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>대부분의 시간 동안 업무나 공부에 집중할 수 있었습니다. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>대부분의 시간 동안 공부나 업무에 집중하지 못했습니다. 집중력을 높여 보세요. </translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>집중하면 일을 더 빨리, 실수 없이 끝낼 수 있고 생산성과 업무의 질이 높아집니다! 절제하며 집중을 유지하는 연습을 하세요. 휴식을 취하면 다시 일할 때 집중력이 돌아옵니다. </translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>시청 거리 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>지난 일주일 동안 평균 시청 거리는 45cm였습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>지난 %1 동안 평균 시청 거리는 %2였습니다. </translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>시청 거리가 %1. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>매우 좋습니다</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>시청 거리가 %1. 계속 유지해 주세요! </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>좋습니다</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>화면에 %1 앉는 일이 많았습니다(40cm 미만). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>너무 가까이</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>ISO 9241-306:2018(E)에 따르면 최소 안전 시청 거리는 30cm, 공식 권장 시청 거리는 40cm입니다. 화면에 너무 가까이 앉으면 시력이 나빠질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>나쁜 자세: %1%
고개 기울임: %2%
앞으로 숙임: %3%
어깨 기울임: %4%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>건강한 자세 보고서</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>지난 일주일 동안 자세가 전반적으로 양호했습니다.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>지난 7일</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>지난 30일</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>참고용 정보이며 의학적 조언이 아닙니다. 항상 의사나 다른 자격을 갖춘 전문가와 상담하세요.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>우수</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>지난 %1 동안 주로 %2 앉아 있었습니다. %3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>바른 자세로</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>몸을 앞으로 숙인 채</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>어깨를 기울인 채</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>고개를 기울인 채</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>앉은 자세가 전반적으로 %1. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>very good</source>
        <translation>매우 좋습니다</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>앉은 자세가 전반적으로 %1. 계속 유지하세요. </translation>
    </message>
    <message>
        <source>good</source>
        <translation>좋습니다</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>앉은 자세가 전반적으로 %1. 자세를 고쳐 똑바로 앉으세요. </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>좋지 않습니다</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>머리와 목을 일직선으로 유지하세요. 바른 자세는 건강한 등과 척추에 꼭 필요합니다.</translation>
    </message>
</context>
</TS>
